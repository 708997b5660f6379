#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/sdl/SdlHandles.hpp"

namespace engine {

/// The pictures of sprites by name, as textures of one renderer: Resources/Sprites/<name>.png, loaded on first
/// use and kept. A picture that cannot be loaded draws as a placeholder (a magenta and black checkerboard), with
/// one warning line the first time only; the game goes on either way.
class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer& renderer);
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// The sprite's texture, or the placeholder; valid as long as the cache.
    [[nodiscard]] SDL_Texture& Get(std::string_view name);
    /// Width over height of the sprite's picture.
    [[nodiscard]] float AspectOf(SDL_Texture& texture) const;

private:
    [[nodiscard]] TextureHandle Load(std::string_view name) const;

    SDL_Renderer& renderer;
    TextureHandle placeholder;
    /// An empty handle marks a sprite whose picture could not be loaded.
    std::map<std::string, TextureHandle, std::less<>> textures;
};

}  // namespace engine
