#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/tween/Tween.hpp"
#include "framework/command/IMVCCommandBinder.hpp"
#include "framework/screen/IScreenModel.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/TutorialSignals.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

class TutorialScreensView;

/// The base of every tutorial step: a plain object the tutorial model creates, injects and registers, started at
/// the end of that frame. It listens to the signal that completes it and drives the tutorial overlay.
/// Order: a step class runs the base part of each operation first unless its header says otherwise.
class TutorialAction : public toolkit::IInjectable {
public:
    /// The layer of the canvas blocker the grid steps open over every control.
    static constexpr int kCanvasBlockerLayer = 12;

    /// The game context's command binder; the steps bind the grid's input chains through it.
    std::shared_ptr<IMVCCommandBinder> CommandBinder;
    std::int32_t TutorialStepId = 0;
    /// Receives the step when it completes; nothing in the game sets it.
    std::function<void(const std::shared_ptr<TutorialAction>&)> OnCompleted;

    void Inject(toolkit::Injector& injector) override;

    // --- Operations, in the order the steps override them ---
    [[nodiscard]] virtual std::string Description() const { return description; }
    virtual void SetDescription(std::string text) { description = std::move(text); }
    [[nodiscard]] virtual engine::Vector2 AnchoredPosition() const { return anchoredPosition; }
    virtual void SetAnchoredPosition(engine::Vector2 position) { anchoredPosition = position; }
    /// Runs at the frame's end before `Start`. The overlay is not kept here: the steps look the open one up before
    /// each use, since the next-mine pop-up may close it while a step still runs.
    virtual void Initialize() {}
    virtual void OnRegister() {}
    virtual void OnRemove() {}
    /// Shows the overlay and sends the step's "tutorial_start".
    virtual void Start();
    /// Stops the typing, then `OnRemove`.
    virtual void Stop();
    /// `Stop`, `OnCompleted`, hides the overlay, then `TutorialSignals.Completed` with the step.
    virtual void Completed();

    /// Types `Description` into the overlay's text, which keeps the typing's handle; shows the text's panel.
    void StartWritingDescription();
    void StopWringDescription();

protected:
    /// The open tutorial overlay; null without one, and the step then skips its visuals.
    [[nodiscard]] std::shared_ptr<TutorialScreensView> Overlay();
    /// Shows or hides the overlay when one is open.
    void SetOverlayVisible(bool visible);
    /// Asks for the canvas blocker on its layer.
    void OpenCanvasBlocker() const;
    /// Clears the canvas blocker's layer.
    void CloseCanvasBlocker() const;
    /// A completion listener's call: the step stays alive to the end of `Completed`, though the next step takes
    /// its place in the model during it.
    void CompleteStep();

    // --- Overlay parts (each does nothing without an open overlay) ---
    void SetMaskPanelVisible(bool visible);
    void SetMaskButtonVisible(bool visible);
    /// The arrow's own looping animation.
    void SetArrowAnimation(bool playing);
    /// The screen point of a world point half a node to the left and up the grid, where the arrow points from;
    /// nothing, after one error line, without a main camera.
    [[nodiscard]] std::optional<engine::Vector3> ScreenPointOf(engine::Vector3 world);
    /// The arrow at the screen point of the world point.
    void PlaceArrowAt(engine::Vector3 world);
    /// Moves the arrow from the screen point of `from` to that of `to` in `seconds`, over and over from the start;
    /// the hint kept before is killed first.
    void PlayArrowHint(engine::Vector3 from, engine::Vector3 to, float seconds);
    /// Kills the kept hint, without completing it.
    void KillArrowHint();

    std::shared_ptr<TutorialSignals> tutorialSignals;
    std::shared_ptr<IScreenModel> screenModel;
    std::shared_ptr<AnalyticsSignals> analyticsSignals;
    std::shared_ptr<ScreenSignals> screenSignals;

private:
    std::string description;
    engine::Vector2 anchoredPosition;
    std::shared_ptr<engine::Tween> arrowHint;
};

}  // namespace quarry
