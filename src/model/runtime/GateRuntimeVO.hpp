#pragma once

#include "model/records/EntityTypeOf.hpp"
#include "model/runtime/EntityAssigneeRuntimeVO.hpp"
#include "model/views/IGateView.hpp"

namespace quarry {

/// The gate of a level: mining it out opens the way to the next mine.
class GateRuntimeVO final : public EntityAssigneeRuntimeVO<IGateView> {
public:
    [[nodiscard]] quarry::EntityType EntityType() const override { return EntityTypeOf<GateRuntimeVO>; }
};

}  // namespace quarry
