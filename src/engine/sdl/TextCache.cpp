/*
 * Turns a text into lines of ready textures and keeps the result under a key made of the text,
 * size, wrapping width and colour. On a miss, Get finds the font, splits the text into runs and
 * feeds them in order to a Builder, whose Finish must come last. EndFrame moves the frame counter
 * on and erases layouts not used lately, so a pointer from Get must not be kept past it.
 */
#include "engine/sdl/TextCache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.hpp"
#include "engine/sdl/ScreenTriangles.hpp"
#include "engine/sdl/SpriteCache.hpp"

namespace engine {

namespace {

/// Beyond this a label's glyphs would take more memory than a screen of them can use.
constexpr int kLargestPixelSize = 512;

}  // namespace

/// Lays one text out, piece by piece: words gather into one rendered run per line until an image or a line break
/// ends it; with a wrapping width, a word or image that would pass it starts a new line (unless it is the first
/// on its line, which then runs over and is cut where it is drawn).
class TextCache::Builder {
public:
    Builder(TextCache& cache, TTF_Font& font, SDL_Color color, std::optional<float> wrapWidth, Layout& layout)
        : cache(cache), font(font), color(color), wrapWidth(wrapWidth), layout(layout) {}

    // Spaces are held back until something follows them, so those at the end of a line or of the
    // text take no width. They carry over from one call to the next.
    void AddWords(std::string_view words) {
        std::size_t at = 0;
        while (at < words.size()) {
            if (words[at] == '\n') {
                BreakLine();
                ++at;
            } else if (words[at] == ' ') {
                spaces += ' ';
                ++at;
            } else {
                // The search gives npos when no space or break follows, hence the cap at the end
                // of the text.
                const std::size_t end = std::min(words.find_first_of(" \n", at), words.size());
                AddWord(words.substr(at, end - at));
                at = end;
            }
        }
    }

    void AddSprite(std::string_view name) {
        SDL_Texture& texture = cache.sprites.Get(name);
        const auto height = static_cast<float>(TTF_FontHeight(&font));
        // An image is as high as the font: at a height of 20, a picture twice as wide as high
        // takes 40 pixels.
        const float width = height * cache.sprites.AspectOf(texture);
        // The spaces before an image join the words on its left, so that the gap is measured with
        // them.
        segment += spaces;
        spaces.clear();
        if (Overflows(lineX + Measure(segment) + width)) {
            BreakLine();
        }
        // Has to come before the piece is placed, since it moves lineX past the waiting words.
        Flush();
        line.pieces.push_back({&texture, lineX, width, height});
        lineX += width;
    }

    // Adds the last line even when it is empty, so "a\n" gives two lines. The line is moved away,
    // so nothing may be added afterwards.
    void Finish() {
        Flush();
        line.width = lineX;
        layout.lines.push_back(std::move(line));
    }

private:
    void AddWord(std::string_view word) {
        // Measures the run as a whole, since separate words need not add up to its width. With a
        // width of 100, "red fox" at 110 sends "red" to the finished line and starts the next with
        // "fox".
        std::string candidate = segment + spaces;
        candidate += word;
        if (Overflows(lineX + Measure(candidate))) {
            BreakLine();
            candidate.assign(word);
        }
        segment = std::move(candidate);
        spaces.clear();
    }

    [[nodiscard]] bool Overflows(float width) const {
        // Without this, a word wider than the limit would leave an empty line above itself.
        const bool isLineEmpty = lineX == 0.0f && segment.empty();
        return wrapWidth && width > *wrapWidth && !isLineEmpty;
    }

    void BreakLine() {
        // Flush moves lineX to the line's end, so the width can be read only after it. The held
        // spaces are dropped so that the next line does not begin with them.
        Flush();
        line.width = lineX;
        layout.lines.push_back(std::exchange(line, {}));
        lineX = 0.0f;
        spaces.clear();
    }

    /// Renders the words gathered so far onto the line.
    void Flush() {
        if (segment.empty()) {
            return;
        }
        const float width = Measure(segment);
        // A run of blanks gets no texture but still moves lineX, and so does a run that fails to
        // render.
        if (segment.find_first_not_of(' ') != std::string::npos) {
            const SurfaceHandle surface(TTF_RenderUTF8_Blended(&font, segment.c_str(), color));
            TextureHandle texture(surface ? SDL_CreateTextureFromSurface(&cache.renderer, surface.get()) : nullptr);
            if (texture) {
                // The piece holds a plain pointer and the layout owns the texture; moving the
                // handle does not change the address. Image pieces point into the sprite cache
                // instead.
                line.pieces.push_back(
                    {texture.get(), lineX, static_cast<float>(surface->w), static_cast<float>(surface->h)});
                layout.textures.push_back(std::move(texture));
            }
        }
        lineX += width;
        segment.clear();
    }

    [[nodiscard]] float Measure(const std::string& words) const {
        int width = 0;
        if (words.empty() || TTF_SizeUTF8(&font, words.c_str(), &width, nullptr) != 0) {
            return 0.0f;
        }
        return static_cast<float>(width);
    }

    TextCache& cache;
    TTF_Font& font;
    SDL_Color color;
    std::optional<float> wrapWidth;
    Layout& layout;
    Line line;
    /// Words not yet rendered, and the spaces after them that wait for the next word.
    std::string segment;
    std::string spaces;
    /// Where the next piece of the line starts.
    float lineX = 0.0f;
};

TextCache::TextCache(SDL_Renderer& renderer, SpriteCache& sprites) : renderer(renderer), sprites(sprites) {}

const TextCache::Layout* TextCache::Get(std::string_view text, int pixelSize, std::optional<float> wrapWidth,
                                        Color color) {
    if (text.empty() || pixelSize < 1) {
        return nullptr;
    }
    if (wrapWidth) {
        // Widths that differ by less than a pixel can then share a layout: 199.6 and 200.3 both
        // wrap at 200.
        wrapWidth = std::round(*wrapWidth);
    }
    key.assign(text);
    // Keeps the text apart from the size: without it, "A1" at size 2 and "A" at size 12 would both
    // begin with "A12".
    key += '\0';
    key += std::to_string(pixelSize);
    key += wrapWidth ? "/" + std::to_string(static_cast<long>(*wrapWidth)) : "";
    // Alpha is left out of both the rendering and the key, so a label that fades keeps one layout
    // instead of making a new one at each step.
    const SDL_Color opaque = ScreenTriangles::ColorOf({color.r, color.g, color.b, 1.0f});
    key += {'#', static_cast<char>(opaque.r), static_cast<char>(opaque.g), static_cast<char>(opaque.b)};
    if (const auto found = layouts.find(key); found != layouts.end()) {
        // Marks the layout as used, which keeps EndFrame from erasing it.
        found->second.lastUsedFrame = frame;
        return &found->second;
    }
    TTF_Font* font = FontOf(pixelSize);
    if (!font) {
        return nullptr;
    }
    Layout layout;
    layout.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    layout.lastUsedFrame = frame;
    Builder builder(*this, *font, opaque, wrapWidth, layout);
    TextRuns::Split(text, runs);
    for (const TextRuns::Run& run : runs) {
        if (run.isSprite) {
            builder.AddSprite(run.text);
        } else {
            builder.AddWords(run.text);
        }
    }
    builder.Finish();
    return &layouts.emplace(key, std::move(layout)).first->second;
}

void TextCache::EndFrame() {
    // A layout last used in frame 10 goes at the end of frame 11 + kKeptFrames, and its text
    // textures go with it.
    std::erase_if(layouts, [this](const auto& entry) { return entry.second.lastUsedFrame + kKeptFrames < frame; });
    ++frame;
}

TTF_Font* TextCache::FontOf(int pixelSize) {
    // Sizes above the limit share one font: 600 and 700 both find the one at 512.
    pixelSize = std::min(pixelSize, kLargestPixelSize);
    if (const auto found = fonts.find(pixelSize); found != fonts.end()) {
        return found->second.get();
    }
    FontHandle font(ttf.IsReady() ? TTF_OpenFont(QUARRY_FONT_FILE, pixelSize) : nullptr);
    // One warning serves all sizes. The empty handle is stored below, so a size that failed is not
    // opened again.
    if (!font && !hasReportedFont) {
        hasReportedFont = true;
        Log::Warning("Text", std::string("cannot load the font ") + QUARRY_FONT_FILE + ": " + TTF_GetError() +
                                 "; labels are not drawn");
    }
    return fonts.emplace(pixelSize, std::move(font)).first->second.get();
}

}  // namespace engine
