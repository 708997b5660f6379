#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

#include "model/Vector2Int.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace toolkit {
class InjectionBinder;
}  // namespace toolkit

namespace quarry {

/// What the screens show at a frame, for scripted runs: every open screen with its key, layer and whether it is
/// shown, and its controls (objects with a button, a text or an image) with their path under the screen, raw text
/// (inline tags kept), active and interactable flags and rectangle on screen in pixels; every info panel of the
/// world's info canvases with the node of its entity and its controls the same way. It only reads.
class UiDump {
public:
    UiDump() = delete;

    /// `{"frame": N, "screens": [...], "panels": [...]}`; "screens" is empty before the screen model exists.
    [[nodiscard]] static nlohmann::json Read(std::int64_t frame, toolkit::InjectionBinder& shared,
                                             const engine::Scene& scene);
    /// The object of the first open screen of that key; null when none is open or the screen model is not bound.
    [[nodiscard]] static engine::GameObject* FindScreen(toolkit::InjectionBinder& shared, std::string_view key);
    /// The object of the first info panel of the scene showing the entity on that node; null when none does.
    [[nodiscard]] static engine::GameObject* FindPanel(const engine::Scene& scene, Vector2Int nodeId);
};

}  // namespace quarry
