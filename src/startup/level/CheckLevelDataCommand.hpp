#pragma once

#include <cstdint>
#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class ILevelListModel;
class IPlayerModel;

/// The first step of a level load: makes the scene of the saved level index current. A saved index no scene
/// lists is one error line; the game then starts over at level 0 (written at once) rather than stay behind the
/// splash screen. When no scene lists level 0 either, the load fails.
class CheckLevelDataCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    [[nodiscard]] bool IsListed(std::int32_t levelIndex) const;

    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<ILevelListModel> _levelListModel;
};

}  // namespace quarry
