/*
 * Looks sprites up by name and loads each picture from disk the first time it is asked for. Get
 * keeps whatever Load returns, an empty handle included, and answers with the placeholder for an
 * empty one. The textures belong to the renderer given at construction, so the cache must be
 * destroyed before that renderer.
 */
#include "engine/sdl/SpriteCache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"

namespace engine {

namespace {

constexpr int kPlaceholderSquares = 4;

// One pixel per square, coloured by whether x + y is even: (0, 0) is magenta, (1, 0) black. Gives
// an empty handle when the surface or texture cannot be made.
TextureHandle MakePlaceholder(SDL_Renderer& renderer) {
    const SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSquares, kPlaceholderSquares, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return nullptr;
    }
    const std::array colors{SDL_MapRGBA(surface->format, 255, 0, 255, 255), SDL_MapRGBA(surface->format, 0, 0, 0, 255)};
    for (int y = 0; y < kPlaceholderSquares; ++y) {
        for (int x = 0; x < kPlaceholderSquares; ++x) {
            const SDL_Rect square{x, y, 1, 1};
            SDL_FillRect(surface.get(), &square, colors[static_cast<std::size_t>((x + y) % 2)]);
        }
    }
    return TextureHandle(SDL_CreateTextureFromSurface(&renderer, surface.get()));
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer& renderer) : renderer(renderer), placeholder(MakePlaceholder(renderer)) {}

SDL_Texture& SpriteCache::Get(std::string_view name) {
    auto found = textures.find(name);
    if (found == textures.end()) {
        // A failed load is stored as well, so its file is not tried again and its warning is not
        // repeated.
        found = textures.emplace(std::string(name), Load(name)).first;
    }
    return found->second ? *found->second : *placeholder;
}

// A picture of 200 by 100 gives 2. A failed query leaves both sizes at 0 and gives 1, which also
// avoids dividing by zero.
float SpriteCache::AspectOf(SDL_Texture& texture) const {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
}

TextureHandle SpriteCache::Load(std::string_view name) const {
    const std::filesystem::path relative = std::filesystem::path("Sprites") / (std::string(name) + ".png");
    // Logs the reason and returns a null pointer, which becomes the empty handle that Get stores.
    const auto refuse = [&relative](const std::string& why) {
        Log::Warning("Sprites", "cannot draw " + relative.string() + ": " + why + "; drawing a placeholder");
        return nullptr;
    };
    // Runs before the path is joined to the root, so a refused name never reaches IMG_Load.
    if (name.empty() || !Resources::IsInsideRoot(relative)) {
        return refuse("the name is not a picture of the resource folder");
    }
    const SurfaceHandle picture(IMG_Load((Resources::Root() / relative).c_str()));
    if (!picture) {
        return refuse(IMG_GetError());
    }
    TextureHandle texture(SDL_CreateTextureFromSurface(&renderer, picture.get()));
    if (!texture) {
        return refuse(SDL_GetError());
    }
    return texture;
}

}  // namespace engine
