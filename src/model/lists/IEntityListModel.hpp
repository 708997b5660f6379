#pragma once

#include <cstdint>

#include "engine/scene/Object.hpp"

namespace quarry {

/// A list of the grid entities of one kind that a completed level leaves behind.
class IEntityListModel : public virtual engine::Object {
public:
    /// Forgets the entities of the completed level; their saved records are cleared elsewhere.
    virtual void ResetAllEntities(std::int32_t completedLevelIndex) = 0;
};

}  // namespace quarry
