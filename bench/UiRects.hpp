#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

/// A child of `parent` whose rectangle has its lower left corner at `at` from the parent's, `size` across and up.
inline std::shared_ptr<engine::GameObject> AddRect(engine::GameObject& parent, const std::string& name,
                                                   engine::Vector2 at, engine::Vector2 size) {
    auto object = parent.CreateChild(name);
    const auto rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSize(size);
    rect->SetAnchoredPosition(at);
    return object;
}
