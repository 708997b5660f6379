#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/resources/ComponentRegistry.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace quarry {

/// The one scene of the game: the game, UI and launcher roots, in that order.
/// The game root must come first: every function object is injected from the first context, and the launcher's
/// bindings end with its root only when its context is not the first.
class GameScene {
public:
    static constexpr std::string_view kPath = "Scenes/Game";

    GameScene() = delete;

    /// Loads the scene file (its roots bind their contexts at once) and checks that the game context came
    /// first: one error line otherwise. The roots, empty when the file could not be loaded.
    static std::vector<std::shared_ptr<engine::GameObject>> Load(
        std::string_view path = kPath, const engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared());

    /// Whether the first context of the current runtime is the game context; one error line when not.
    static bool CheckRootOrder();
};

}  // namespace quarry
