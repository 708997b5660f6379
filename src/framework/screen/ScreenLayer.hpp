#pragma once

#include <cstddef>

#include "engine/scene/Component.hpp"

namespace engine {
class GameObject;
}

namespace quarry {

/// Marks a layer of the screen root; the panels of the layer are its object's children.
/// A layer whose object holds a canvas draws it over every canvas outside the screen root (those keep the sort
/// order 0), and over the layers numbered below it: layer n draws at sort order `kFirstCanvasSortOrder` + n.
class ScreenLayer final : public engine::Component {
public:
    static constexpr int kFirstCanvasSortOrder = 100;

    [[nodiscard]] std::size_t childCount() const;
    /// Warning: the index must be below `childCount()`.
    [[nodiscard]] engine::GameObject& GetChild(std::size_t index) const;
    /// The layer's place among the screen root's layers: sets the sort order of the canvas on its object.
    void SetLayerNumber(std::size_t number);
};

}  // namespace quarry
