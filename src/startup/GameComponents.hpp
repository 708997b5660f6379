#pragma once

namespace engine {
class ComponentRegistry;
}

namespace quarry {

/// Every component type the game's templates and bundles may name, beyond the engine's own: what the game
/// registers before it loads anything, and what the bundle tool checks bundles against.
class GameComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace quarry
