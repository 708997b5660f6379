#pragma once

#include <memory>

#include "model/signals/TutorialSignals.hpp"
#include "screens/tutorial/ITutorialModel.hpp"
#include "screens/tutorial/TutorialScreensView.hpp"
#include "toolkit/Mediator.hpp"

namespace quarry {

/// The tutorial overlay's mediator: hides the overlay, starts each step the model hands over and makes the first
/// lookup of the level.
class TutorialScreensMediator final : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Order: hides the view, listens to `TutorialSignals.Start`, then asks the model for the step.
    void OnRegister() override;

private:
    void OnTutorialStart(const std::shared_ptr<TutorialAction>& action);

    std::shared_ptr<TutorialScreensView> _view;
    std::shared_ptr<TutorialSignals> _tutorialSignals;
    std::shared_ptr<ITutorialModel> _tutorialModel;
};

}  // namespace quarry
