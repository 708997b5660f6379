#pragma once

#include "model/views/IGateView.hpp"
#include "world/entities/PoolableAssigneeView.hpp"

namespace quarry {

/// A gate's pooled view. A gate is deeper than one row, and miners gather in front of it, so its centre is the
/// middle of its front row.
class GateView final : public PoolableAssigneeView, public virtual IGateView {
public:
    /// x: the mean world x of the markers whose local node id has y 0; y 0; z: the view's own world z. Without
    /// such markers, the node view's centre.
    [[nodiscard]] engine::Vector3 GetCenterPosition() const override;

protected:
    [[nodiscard]] EntityType _entityType() const override { return EntityType::Gate; }
};

}  // namespace quarry
