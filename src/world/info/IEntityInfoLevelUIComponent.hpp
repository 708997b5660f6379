#pragma once

#include <cstdint>

#include "engine/scene/Object.hpp"

namespace quarry {

/// A part of an info element that shows its entity's level.
class IEntityInfoLevelUIComponent : public virtual engine::Object {
public:
    virtual void SetLevel(std::int32_t level) = 0;
};

}  // namespace quarry
