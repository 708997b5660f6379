/*
 * Carries what the tutorial steps share: their life cycle and their handling of the overlay. The
 * model's Start signal leads to Start, and a step's completion listener leads through CompleteStep
 * to Completed, which stops the step before it reports. The visual helpers look the overlay up
 * through Overlay on each call and do nothing when it or the needed part is absent. The arrow's
 * travelling hint is the one visual handle kept between calls.
 */
#include "screens/tutorial/TutorialAction.hpp"

#include <utility>

#include "engine/animation/Animator.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/camera/Display.hpp"
#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/tween/TweenRunner.hpp"
#include "screens/common/CanvasBlockerScreensView.hpp"
#include "screens/tutorial/TutorialScreensView.hpp"
#include "screens/tutorial/TypeWriter.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void TutorialAction::Inject(toolkit::Injector& injector) {
    IInjectable::Inject(injector);
    injector.Get(tutorialSignals);
    injector.Get(screenModel);
    injector.Get(analyticsSignals);
    injector.Get(screenSignals);
}

void TutorialAction::Start() {
    SetOverlayVisible(true);
    analyticsSignals->TutorialStart.Dispatch(TutorialStepId);
}

void TutorialAction::Stop() {
    StopWringDescription();
    OnRemove();
}

// The overlay is hidden before the signal goes out, so a listener that shows it again has the last
// word. SharedFrom needs the step to be owned by a shared_ptr, as the registry creates it.
void TutorialAction::Completed() {
    Stop();
    if (OnCompleted) {
        OnCompleted(engine::SharedFrom(this));
    }
    SetOverlayVisible(false);
    tutorialSignals->Completed.Dispatch(engine::SharedFrom(this));
}

void TutorialAction::StartWritingDescription() {
    const auto view = Overlay();
    if (!view || !view->GetDescriptionText()) {
        return;
    }
    if (engine::GameObject* panel = view->GetDescriptionPanel()) {
        panel->SetActive(true);
    }
    // The text comes through the virtual Description, so a step that overrides it types its own
    // text instead of the stored one.
    view->GetDescriptionText()->Write(Description());
}

void TutorialAction::StopWringDescription() {
    if (const auto view = Overlay(); view && view->GetDescriptionText()) {
        view->GetDescriptionText()->StopWrite();
    }
}

// A view already marked for destruction counts as closed, so callers need only the null test.
std::shared_ptr<TutorialScreensView> TutorialAction::Overlay() {
    auto open = screenModel->GetScreen<TutorialScreensView>();
    return open && !open->IsMarkedForDestruction() ? open : nullptr;
}

void TutorialAction::SetOverlayVisible(bool visible) {
    if (const auto view = Overlay()) {
        view->GetGameObject().SetActive(visible);
    }
}

void TutorialAction::OpenCanvasBlocker() const {
    screenModel->OpenScreen<CanvasBlockerScreensView>(kCanvasBlockerLayer, false);
}

void TutorialAction::CloseCanvasBlocker() const {
    screenSignals->ClearLayerPanel.Dispatch(kCanvasBlockerLayer);
}

void TutorialAction::CompleteStep() {
    // Nothing reads this local, yet it must stay: it may be the last owner once the model replaces
    // its active step, and Completed still uses the object after that.
    const auto self = engine::SharedFrom(this);
    Completed();
}

void TutorialAction::SetMaskPanelVisible(bool visible) {
    if (const auto view = Overlay(); view && view->GetMaskPanel()) {
        view->GetMaskPanel()->SetActive(visible);
    }
}

void TutorialAction::SetMaskButtonVisible(bool visible) {
    if (const auto view = Overlay(); view && view->GetMaskButton()) {
        view->GetMaskButton()->GetGameObject().SetActive(visible);
    }
}

void TutorialAction::SetArrowAnimation(bool playing) {
    const auto view = Overlay();
    if (!view || !view->GetArrow()) {
        return;
    }
    if (const auto animator = view->GetArrow()->GetGameObject().GetComponent<engine::Animator>()) {
        animator->SetEnabled(playing);
    }
}

std::optional<engine::Vector3> TutorialAction::ScreenPointOf(engine::Vector3 world) {
    const auto view = Overlay();
    if (!view) {
        return std::nullopt;
    }
    const engine::Camera* camera = view->GetGameObject().GetScene().GetEngine().GetDisplay().MainCamera();
    if (camera == nullptr) {
        engine::Log::Error("TutorialAction", "there is no main camera to point the arrow with");
        return std::nullopt;
    }
    // The offset is applied in world space, before the projection: a target at (4, 0, 2) is
    // projected from (3.5, 0, 2.5).
    return camera->WorldToScreenPoint(world + engine::Vector3{-0.5f, 0.0f, 0.5f});
}

void TutorialAction::PlaceArrowAt(engine::Vector3 world) {
    const auto view = Overlay();
    const auto point = ScreenPointOf(world);
    if (view && view->GetArrow() && point) {
        view->GetArrow()->GetTransform().SetPosition(*point);
    }
}

// The old hint goes first, even if the new one cannot be placed, so two tweens never pull the
// arrow at once. Both ends are projected once here; a camera that moves later does not change the
// path until the hint is played again.
void TutorialAction::PlayArrowHint(engine::Vector3 from, engine::Vector3 to, float seconds) {
    KillArrowHint();
    const auto view = Overlay();
    const auto start = ScreenPointOf(from);
    const auto end = ScreenPointOf(to);
    if (!view || !view->GetArrow() || !start || !end) {
        return;
    }
    engine::Transform& arrow = view->GetArrow()->GetTransform();
    arrow.SetPosition(*start);
    arrowHint = view->GetGameObject().GetScene().GetEngine().Tweens().Move(arrow, *end, seconds);
    arrowHint->WithLoops(engine::Tween::kInfiniteLoops, engine::LoopMode::Restart);
}

void TutorialAction::KillArrowHint() {
    if (arrowHint) {
        // The member is already null when Kill runs, so a repeated call finds nothing to kill.
        std::exchange(arrowHint, nullptr)->Kill();
    }
}

}  // namespace quarry
