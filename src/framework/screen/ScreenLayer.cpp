/*
 * Reads the layer's children from its object on each call and turns a layer number into a canvas
 * sort order.
 */
#include "framework/screen/ScreenLayer.hpp"

#include <cassert>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace quarry {

std::size_t ScreenLayer::childCount() const {
    return GetGameObject().ChildCount();
}

engine::GameObject& ScreenLayer::GetChild(std::size_t index) const {
    const auto children = GetGameObject().GetChildren();
    assert(index < children.size() && "no such child on the layer");
    return *children[index];
}

void ScreenLayer::SetLayerNumber(std::size_t number) {
    if (const auto canvas = GetGameObject().GetComponent<engine::Canvas>()) {
        // Layer 0 gets 100 and layer 3 gets 103; without a canvas the number has no effect.
        canvas->SetSortOrder(kFirstCanvasSortOrder + static_cast<int>(number));
    }
}

}  // namespace quarry
