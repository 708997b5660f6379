#pragma once

#include <memory>

#include "engine/routine/Routine.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "model/config/CD_TutorialDataList.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/TutorialSignals.hpp"
#include "screens/tutorial/ITutorialModel.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

/// Picks the tutorial step of the saved id on the current level from the step list, has it injected and
/// registered at once and started at the end of the frame.
class TutorialModel final : public ITutorialModel, public toolkit::IInjectable {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Loads the step list; without it the tutorial never starts.
    void PostConstruct() override;

    [[nodiscard]] std::shared_ptr<TutorialAction> ActiveTutorialAction() const override { return activeAction; }
    /// Order: the step is registered (through `TutorialSignals.InjectTutorialAction`) before it becomes active;
    /// its `Initialize` and `TutorialSignals.Start` follow at the end of the frame.
    void CheckTutorialStep() override;
    void KillActiveTutorial() override;

private:
    /// A step killed before the frame's end is not started.
    static engine::Routine InitAndStartTutorialAction(std::shared_ptr<TutorialModel> model,
                                                      std::shared_ptr<TutorialAction> action);

    std::shared_ptr<IPlayerModel> playerModel;
    std::shared_ptr<TutorialSignals> tutorialSignals;
    std::shared_ptr<IMVCFunctionBinder> functionBinder;
    std::shared_ptr<IUpdateProvider> updateProvider;
    std::shared_ptr<CD_TutorialDataList> _data = std::make_shared<CD_TutorialDataList>();
    std::shared_ptr<TutorialAction> activeAction;
};

}  // namespace quarry
