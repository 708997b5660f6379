#pragma once

#include <memory>
#include <string>

#include "engine/sdl/PixelSize.hpp"
#include "engine/sdl/SdlHandles.hpp"
#include "engine/sdl/SdlVideo.hpp"

namespace engine {

/// The game's window: titled "Quarry", resizable by the player, with a renderer that waits for the screen's
/// refresh when it can.
class GameWindow {
public:
    /// A phone screen held upright.
    static constexpr PixelSize kDefaultSize{540, 960};

    struct Opened {
        /// Nothing when no window could open.
        std::unique_ptr<GameWindow> window;
        /// Why not, for the one line that says so.
        std::string failure;
    };

    [[nodiscard]] static Opened Open(PixelSize size);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    [[nodiscard]] SDL_Renderer& Renderer() const { return *renderer; }
    /// The pixels the renderer draws, which the window's size sets.
    [[nodiscard]] PixelSize OutputSize() const;
    /// Whether showing a frame waits for the screen's refresh (otherwise the loop paces itself).
    [[nodiscard]] bool HasVsync() const { return hasVsync; }
    /// Shows what was drawn since the last call.
    void Present();
    /// Asks the window for a new size, as the player's dragging would (the size change arrives as an event).
    void Resize(PixelSize size);

private:
    explicit GameWindow(PixelSize size);

    // Declared in the order they are made: the renderer goes before its window, both before the video subsystem.
    SdlVideo video;
    WindowHandle window;
    RendererHandle renderer;
    std::string failure;
    bool hasVsync = false;
};

}  // namespace engine
