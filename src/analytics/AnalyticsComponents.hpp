#pragma once

namespace engine {
class ComponentRegistry;
}

namespace quarry {

/// The component types of the analytics layer that scene files may name.
class AnalyticsComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace quarry
