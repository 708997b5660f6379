#pragma once

#include "model/views/IEnvironmentView.hpp"
#include "world/entities/PoolableEntityView.hpp"

namespace quarry {

/// A piece of decoration on the grid: it blocks the nodes under its markers and does nothing else.
class EnvironmentView final : public PoolableEntityView, public virtual IEnvironmentView {
protected:
    [[nodiscard]] EntityType _entityType() const override { return EntityType::Environment; }
};

}  // namespace quarry
