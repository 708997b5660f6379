#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/PlayerSignals.hpp"

namespace quarry {

/// At the end of a level: gold back to 0 and every entity record dropped, announced as a System change. Writes
/// nothing; the completion sequence saves the player state at its end.
class ClearPlayerEntityDataCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<PlayerSignals> _playerSignals;
};

}  // namespace quarry
