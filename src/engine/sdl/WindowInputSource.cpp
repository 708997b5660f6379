/*
 * Turns SDL events into the engine's input events and queues them between polls. Take appends to
 * the queue in order of arrival, and Poll hands the whole queue over and empties it. The touch
 * cases and LoseFocus share the followed finger: other fingers are ignored until it lifts or the
 * focus goes.
 */
#include "engine/sdl/WindowInputSource.hpp"

#include <SDL.h>

#include "engine/camera/Display.hpp"
#include "engine/input/KeyCode.hpp"

namespace engine {

namespace {

/// SDL's key codes of letters, digits and the named keys the game knows are their ASCII codes, as the game's are;
/// letters come lower case.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    // The letters are shifted to upper case: SDLK_c is 99, and 99 - 97 + 65 gives 67, the code of
    // 'C'.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(key - SDLK_a + 'A');
    }
    // SDL's code for this key lies outside ASCII, so the plain cast below would not do for it.
    if (key == SDLK_KP_ENTER) {
        return KeyCode::Enter;
    }
    const bool isKnown = (key >= SDLK_0 && key <= SDLK_9) || key == SDLK_BACKSPACE || key == SDLK_TAB ||
                         key == SDLK_RETURN || key == SDLK_ESCAPE || key == SDLK_SPACE;
    if (isKnown) {
        return static_cast<KeyCode>(key);
    }
    return std::nullopt;
}

bool IsFromMouse(Uint32 which) {
    // SDL also reports each touch as a mouse; the fingers are taken on their own.
    return which != SDL_TOUCH_MOUSEID;
}

}  // namespace

void WindowInputSource::Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (IsFromMouse(event.motion.which)) {
                taken.push_back(InputEvent::Move(
                    FromWindowPixel(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (IsFromMouse(event.button.which) && event.button.button == SDL_BUTTON_LEFT) {
                const Vector2 at =
                    FromWindowPixel(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                taken.push_back(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Press(at) : InputEvent::Release(at));
            }
            break;
        case SDL_FINGERDOWN:
            if (!primaryFinger) {
                primaryFinger = event.tfinger.fingerId;
                taken.push_back(InputEvent::Press(FromWindowFraction(event.tfinger.x, event.tfinger.y)));
            }
            break;
        case SDL_FINGERMOTION:
            // An empty optional equals no finger id, so after a loss of focus the old finger's
            // motion and lift are dropped.
            if (primaryFinger == event.tfinger.fingerId) {
                taken.push_back(InputEvent::Move(FromWindowFraction(event.tfinger.x, event.tfinger.y)));
            }
            break;
        case SDL_FINGERUP:
            if (primaryFinger == event.tfinger.fingerId) {
                primaryFinger.reset();
                taken.push_back(InputEvent::Release(FromWindowFraction(event.tfinger.x, event.tfinger.y)));
            }
            break;
        case SDL_KEYDOWN:
            if (const std::optional<KeyCode> key = KeyOf(event.key.keysym.sym); key && event.key.repeat == 0) {
                taken.push_back(InputEvent::Key(*key));
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                LoseFocus();
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            LoseFocus();
            break;
        default:
            break;
    }
}

void WindowInputSource::Poll(std::vector<InputEvent>& events) {
    // Added behind whatever the caller's list already holds.
    events.insert(events.end(), taken.begin(), taken.end());
    taken.clear();
}

Vector2 WindowInputSource::FromWindowPixel(float x, float y) const {
    // With a display 600 pixels high, the top left pixel (0, 0) becomes (0.5, 599.5).
    return {x + 0.5f, static_cast<float>(display.PixelHeight()) - (y + 0.5f)};
}

Vector2 WindowInputSource::FromWindowFraction(float x, float y) const {
    // Fractions need no half pixel: (0.25, 0.25) on an 800 by 600 display becomes (200, 450).
    return {x * static_cast<float>(display.PixelWidth()), (1.0f - y) * static_cast<float>(display.PixelHeight())};
}

void WindowInputSource::LoseFocus() {
    // Without this, a finger whose lift is not reported would block every later touch.
    primaryFinger.reset();
    taken.push_back(InputEvent::LoseFocus());
}

}  // namespace engine
