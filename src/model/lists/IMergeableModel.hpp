#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Object.hpp"
#include "model/views/IMergeable.hpp"

namespace quarry {

/// Which listed entities can merge with one another.
class IMergeableModel : public virtual engine::Object {
public:
    /// The views of the other listed entities of the same level, in list order; nothing (not an empty list) for a
    /// view that shows no listed entity.
    [[nodiscard]] virtual std::optional<std::vector<std::shared_ptr<IMergeable>>> GetMergeableEntities(
        const std::shared_ptr<IMergeable>& mergeable) const = 0;
};

}  // namespace quarry
