#pragma once

#include <cstddef>

#include "engine/scene/Component.hpp"

namespace engine {
class GameObject;
}

namespace quarry {

/// Marks a layer of the screen root; the panels of the layer are its object's children.
class ScreenLayer final : public engine::Component {
public:
    [[nodiscard]] std::size_t childCount() const;
    /// Warning: the index must be below `childCount()`.
    [[nodiscard]] engine::GameObject& GetChild(std::size_t index) const;
};

}  // namespace quarry
