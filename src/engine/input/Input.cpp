/*
 * Turns an input source's event stream into one frame's pointer, button and key state. Poll clears
 * the per-frame flags, lets the source append to pending, then applies events from the front until
 * a handler returns false. That event and those behind it stay queued, so a handler must leave the
 * state unchanged when it refuses. The user interface's pointer is updated last, from the finished
 * state.
 */
#include "engine/input/Input.hpp"

#include <utility>

namespace engine {

void Input::SetSource(std::shared_ptr<IInputSource> newSource) {
    source = std::move(newSource);
    // Stays true even if the source is later set to null.
    hasPointer = hasPointer || source;
    pending.clear();
    if (isHeld) {
        // Queued rather than applied here, because BeginFrame would wipe the release flags before
        // a frame could show them.
        pending.push_back(InputEvent::LoseFocus());
    }
}

void Input::Poll() {
    BeginFrame();
    if (source) {
        source->Poll(pending);
    }
    ApplyPendingEvents();
    const bool hasEnded = !source || source->HasEnded();
    // A release still waiting must be applied as a real one, not cancelled. If the button went
    // down in this very frame the cancel is refused, and the next Poll tries again.
    if (hasEnded && pending.empty()) {
        (void)CancelHeldButton();
    }
    if (hasPointer) {
        uiPointer.Update(*this);
    }
}

void Input::BeginFrame() {
    wentDown = false;
    wentUp = false;
    isReleaseCancelled = false;
    keysDown.reset();
}

void Input::ApplyPendingEvents() {
    std::size_t applied = 0;
    while (applied < pending.size() && Apply(pending[applied])) {
        ++applied;
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(applied));
}

bool Input::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEventKind::PointerMoved:
            pointerPosition = event.position;
            return true;
        case InputEventKind::PrimaryButtonPressed:
            return Press(event.position);
        case InputEventKind::PrimaryButtonReleased:
            return Release(event.position);
        case InputEventKind::KeyPressed:
            return PressKey(event.key);
        case InputEventKind::FocusLost:
            return CancelHeldButton();
    }
    return true;
}

bool Input::Press(Vector2 at) {
    if (wentDown || wentUp) {
        return false;
    }
    pointerPosition = at;
    // A press while already held moves the pointer but reports no second press.
    if (!isHeld) {
        wentDown = true;
        isHeld = true;
    }
    return true;
}

bool Input::Release(Vector2 at) {
    if (wentDown || wentUp) {
        return false;
    }
    pointerPosition = at;
    if (isHeld) {
        wentUp = true;
        isHeld = false;
    }
    return true;
}

bool Input::PressKey(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    // Reported as applied, since a refused key would block the queue for good.
    if (index >= keysDown.size() || key == KeyCode::None) {
        return true;
    }
    if (keysDown.test(index)) {
        return false;
    }
    keysDown.set(index);
    return true;
}

bool Input::CancelHeldButton() {
    if (!isHeld) {
        return true;
    }
    if (wentDown) {
        return false;
    }
    wentUp = true;
    isHeld = false;
    isReleaseCancelled = true;
    return true;
}

}  // namespace engine
