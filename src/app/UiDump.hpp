#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

namespace engine {
class GameObject;
}  // namespace engine

namespace toolkit {
class InjectionBinder;
}  // namespace toolkit

namespace quarry {

/// What the screens show at a frame, for scripted runs: every open screen with its key, layer and whether it is
/// shown, and its controls (objects with a button, a text or an image) with their path under the screen, raw text
/// (inline tags kept), active and interactable flags and rectangle on screen in pixels. It only reads.
class UiDump {
public:
    UiDump() = delete;

    /// `{"frame": N, "screens": [...], "panels": [...]}`; both lists empty before the screen model exists.
    /// "panels" holds the world's info panels, none of which ships yet.
    [[nodiscard]] static nlohmann::json Read(std::int64_t frame, toolkit::InjectionBinder& shared);
    /// The object of the first open screen of that key; null when none is open or the screen model is not bound.
    [[nodiscard]] static engine::GameObject* FindScreen(toolkit::InjectionBinder& shared, std::string_view key);
};

}  // namespace quarry
