#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/IInputSource.hpp"
#include "engine/math/Vector2.hpp"

union SDL_Event;

namespace engine {

class Display;

/// The window's pointer and keys as the engine's input. The left mouse button and the first finger on the screen
/// (until it lifts) are the primary button; positions turn from the window's pixels (origin at the top left, y
/// going down) into screen pixels (origin at the lower left, y going up), at the pixel's centre. Keys count when
/// they go down, not while they repeat. Losing the focus, or the game going to the background, delivers a
/// cancelled release of a held button; SDL 2 reports a cancelled touch the same way.
class WindowInputSource final : public IInputSource {
public:
    /// Touch positions are fractions of the window, turned into the display's pixels.
    explicit WindowInputSource(const Display& display) : display(display) {}

    /// Keeps the input events one SDL event stands for, if any, for the next poll.
    void Take(const SDL_Event& event);
    void Poll(std::vector<InputEvent>& events) override;
    /// A window goes on delivering for as long as it is open.
    [[nodiscard]] bool HasEnded() const override { return false; }

private:
    [[nodiscard]] Vector2 FromWindowPixel(float x, float y) const;
    [[nodiscard]] Vector2 FromWindowFraction(float x, float y) const;
    void LoseFocus();

    const Display& display;
    std::vector<InputEvent> taken;
    /// The finger that acts as the primary button while it touches.
    std::optional<std::int64_t> primaryFinger;
};

}  // namespace engine
