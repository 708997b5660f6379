#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/sdl/SdlHandles.hpp"
#include "engine/sdl/TtfLibrary.hpp"
#include "engine/ui/TextRuns.hpp"

namespace engine {

class SpriteCache;

/// Labels laid out in lines and rendered into textures of one renderer, once per text, font size, wrapping width
/// and colour: a label that does not change costs no font work from one frame to the next, and is copied to the
/// screen without tinting (the software renderer's fast way). A layout not asked for in
/// `kKeptFrames` frames is let go. Words are written in the DejaVu Sans font; when it cannot be loaded, one
/// warning line says so and labels are left out.
class TextCache {
public:
    static constexpr std::int64_t kKeptFrames = 60;

    /// A run of words or an image, placed on its line.
    struct Piece {
        /// Owned by the cache (words) or by the sprite cache (an image).
        SDL_Texture* texture = nullptr;
        /// From the start of the line, in pixels.
        float x = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };
    struct Line {
        float width = 0.0f;
        std::vector<Piece> pieces;
    };
    struct Layout {
        std::vector<Line> lines;
        /// From the top of one line to the top of the next.
        float lineHeight = 0.0f;
        std::vector<TextureHandle> textures;
        std::int64_t lastUsedFrame = 0;
    };

    TextCache(SDL_Renderer& renderer, SpriteCache& sprites);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The text laid out at `pixelSize`, its lines broken between words to stay within `wrapWidth` pixels when
    /// there is one, its words in `color` (its alpha left out); nothing without the font. Valid until the next
    /// `EndFrame` or `Clear`.
    [[nodiscard]] const Layout* Get(std::string_view text, int pixelSize, std::optional<float> wrapWidth, Color color);
    /// Lets go of the layouts not asked for lately; call once per drawn frame.
    void EndFrame();
    /// Forgets every layout (benchmarks compare a cold cache with a warm one).
    void Clear() { layouts.clear(); }

private:
    class Builder;

    [[nodiscard]] _TTF_Font* FontOf(int pixelSize);

    // First, so that the fonts and layouts go before the library they were made with.
    TtfLibrary ttf;
    SDL_Renderer& renderer;
    SpriteCache& sprites;
    std::map<int, FontHandle> fonts;
    std::map<std::string, Layout, std::less<>> layouts;
    /// Reused for every key and every split.
    std::string key;
    std::vector<TextRuns::Run> runs;
    std::int64_t frame = 0;
    bool hasReportedFont = false;
};

}  // namespace engine
