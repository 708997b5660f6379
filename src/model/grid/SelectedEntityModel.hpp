/*
 * Implements the drag model on the fields inherited from its interface, adding no state of its
 * own.
 */
#pragma once

#include "model/grid/ISelectedEntityModel.hpp"

namespace quarry {

class SelectedEntityModel final : public ISelectedEntityModel {
public:
    // The value object alone decides: a Start with a null one leaves the model inactive.
    [[nodiscard]] bool IsActive() const override { return SelectableEntityRuntimeVO != nullptr; }
    void Start(std::shared_ptr<IEntityRuntimeVO> runtimeVO, std::shared_ptr<Node> node) override;
    void Clear() override;
    void Release(const std::shared_ptr<Node>& targetNode) override;
    void Dragging(engine::Vector3 point) override;
    [[nodiscard]] std::shared_ptr<ISelectable> GetSelectable() const override;
};

}  // namespace quarry
