#pragma once

#include <bitset>
#include <memory>
#include <vector>

#include "engine/input/IInputSource.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/ui/UiPointer.hpp"

namespace engine {

class Display;

/// The player's pointer and keys as seen in this frame: one per engine, read by components and rules any number
/// of times per frame. The engine feeds it once per frame, in the input phase, from its source.
///
/// Order: the source's events are applied in the order they happened, but a frame sees at most one press and
/// one release of the button and one press of each key: an event that would be the second waits for the next
/// frame, and every event after it waits too. So a press and its release that come in one frame are seen over
/// two frames, the press first. Then the user interface takes the frame's pointer (see `UiPointer`).
class Input {
public:
    /// Hit tests run over the display's canvases.
    explicit Input(const Display& display) : uiPointer(display) {}
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // --- Source ---
    /// Events not yet applied from the previous source are dropped; a button it left held is released in the
    /// next frame, as when the window loses the focus.
    void SetSource(std::shared_ptr<IInputSource> newSource);

    // --- Primary button ---
    [[nodiscard]] bool PrimaryButtonWentDown() const { return wentDown; }
    /// True from the frame the button went down up to the frame before it went up.
    [[nodiscard]] bool IsPrimaryButtonHeld() const { return isHeld; }
    [[nodiscard]] bool PrimaryButtonWentUp() const { return wentUp; }
    /// The release of this frame came from losing the focus or from the end of the source, not from the player
    /// letting go: it ends a drag but clicks nothing.
    [[nodiscard]] bool WasReleaseCancelled() const { return isReleaseCancelled; }

    // --- Pointer ---
    /// Screen pixels, origin at the lower left corner, y going up.
    [[nodiscard]] Vector2 PointerPosition() const { return pointerPosition; }
    /// Whether the pointer is over a user-interface control (see `UiRaycaster`), as hit-tested at this frame's
    /// input; false while no source has ever been set.
    [[nodiscard]] bool IsPointerOverUiControl() const { return hasPointer && uiPointer.IsOverControl(); }

    // --- Keys ---
    [[nodiscard]] bool KeyWentDown(KeyCode key) const { return keysDown.test(static_cast<std::size_t>(key)); }

    // --- Frame ---
    /// The engine's input phase: forgets the last frame, then applies what the source reports.
    void Poll();

private:
    void BeginFrame();
    void ApplyPendingEvents();
    /// False when the event must wait for the next frame.
    [[nodiscard]] bool Apply(const InputEvent& event);
    [[nodiscard]] bool Press(Vector2 at);
    [[nodiscard]] bool Release(Vector2 at);
    [[nodiscard]] bool PressKey(KeyCode key);
    [[nodiscard]] bool CancelHeldButton();

    UiPointer uiPointer;
    std::shared_ptr<IInputSource> source;
    /// Reused every frame: events the source reported that this frame could not take yet.
    std::vector<InputEvent> pending;
    std::bitset<kKeyCodeCount> keysDown;
    Vector2 pointerPosition{};
    bool wentDown = false;
    bool isHeld = false;
    bool wentUp = false;
    bool isReleaseCancelled = false;
    bool hasPointer = false;
};

}  // namespace engine
