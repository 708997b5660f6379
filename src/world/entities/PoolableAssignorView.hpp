#pragma once

#include <memory>

#include "model/views/IAssignorView.hpp"
#include "model/views/IPoolableAssignorView.hpp"
#include "world/entities/PoolableEntityView.hpp"

namespace quarry {

/// The pooled view of an entity that mines. Turning toward the work is the agent view's; here it does nothing.
class PoolableAssignorView : public PoolableEntityView,
                             public virtual IAssignorView,
                             public virtual IPoolableAssignorView {
public:
    [[nodiscard]] engine::Transform& transform() const override { return PoolableEntityView::transform(); }
    void AssignedToEntity(engine::Vector3 /*assigneeCenterPosition*/,
                          const std::shared_ptr<Node>& /*centerNode*/) override {}
    void UnAssignedToEntity() override {}
};

}  // namespace quarry
