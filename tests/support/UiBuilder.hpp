#pragma once

#include <memory>
#include <string>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/RectTransform.hpp"

namespace testing_support {

/// Builds user-interface objects in screen pixels: a top-level canvas over the engine's display, and objects
/// whose rectangles are given from their parent's lower left corner.
class UiBuilder {
public:
    explicit UiBuilder(engine::Engine& engine, const std::string& canvasName = "UI")
        : canvas(engine.GetScene().CreateGameObject(canvasName)) {
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }

    /// An object whose rectangle spans `rect`, measured from the parent's lower left corner, with the named
    /// components (an image, a button, a canvas group ...) added in that order.
    template <typename... Components>
    std::shared_ptr<engine::GameObject> Add(engine::GameObject& parent, std::string name, engine::Rect rect) {
        auto object = parent.CreateChild(std::move(name));
        const auto placement = object->AddComponent<engine::RectTransform>();
        placement->SetAnchorMin({0, 0});
        placement->SetAnchorMax({0, 0});
        placement->SetPivot({0, 0});
        placement->SetSize(rect.Size());
        placement->SetAnchoredPosition(rect.min);
        (object->AddComponent<Components>(), ...);
        return object;
    }

    template <typename... Components>
    std::shared_ptr<engine::GameObject> Add(std::string name, engine::Rect rect) {
        return Add<Components...>(*canvas, std::move(name), rect);
    }

    std::shared_ptr<engine::GameObject> canvas;
};

}  // namespace testing_support
