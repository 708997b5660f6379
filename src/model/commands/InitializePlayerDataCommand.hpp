#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/lookup/IGameModel.hpp"
#include "model/player/IPlayerModel.hpp"

namespace quarry {

/// Loads the saved player state, then the cached bundle versions of the configured workspace.
class InitializePlayerDataCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<IGameModel> _gameModel;
};

}  // namespace quarry
