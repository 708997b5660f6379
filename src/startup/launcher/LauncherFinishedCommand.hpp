#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace quarry {

class GameSignals;

/// The end of the launch: destroys the scene object of the context that runs it (the launcher root's, which
/// ends the launcher context at the frame's end), then starts the game with `GameSignals.Init`.
class LauncherFinishedCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<GameSignals> _gameSignals;
    std::shared_ptr<engine::GameObject> _contextView;
};

}  // namespace quarry
