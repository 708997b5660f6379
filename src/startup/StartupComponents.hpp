#pragma once

namespace engine {
class ComponentRegistry;
}

namespace quarry {

/// Every component type the game's scene, templates and bundles may name, beyond the engine's own: the three
/// context roots and the registrations of every layer below. What the game registers before it loads anything,
/// and what the bundle tool checks bundles against.
class StartupComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace quarry
