#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class ILevelListModel;
class IPlayerModel;
class IUpdateProvider;
class LevelSignals;

/// The claim of a completed level: when no scene lists the advanced index (the last level is done), the index goes
/// back to 0 (written at once); the next load starts at the end of the frame, never inside the claim.
class LoadNextLevelCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<ILevelListModel> _levelListModel;
    std::shared_ptr<LevelSignals> _levelSignals;
    std::shared_ptr<IUpdateProvider> _updateProvider;
};

}  // namespace quarry
