#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/player/IPlayerModel.hpp"
#include "screens/tutorial/ITutorialModel.hpp"

namespace quarry {

/// A step completed: the next id is saved at once, then the next step is looked up.
class TutorialStepCompletedCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<ITutorialModel> _tutorialModel;
};

}  // namespace quarry
