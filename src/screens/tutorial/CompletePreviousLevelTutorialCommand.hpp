#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/screen/IScreenModel.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "model/player/IPlayerModel.hpp"
#include "screens/tutorial/ITutorialModel.hpp"

namespace quarry {

/// At a level's end an unfinished step is skipped: the id after the active step's is saved, the step's listeners
/// and input bindings go, the overlay hides and a canvas blocker the step left open closes. Nothing without an
/// active step.
class CompletePreviousLevelTutorialCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<ITutorialModel> _tutorialModel;
    std::shared_ptr<IScreenModel> _screenModel;
    std::shared_ptr<ScreenSignals> _screenSignals;
};

}  // namespace quarry
