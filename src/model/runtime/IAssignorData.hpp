#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Object.hpp"
#include "model/enums/EntityType.hpp"

namespace quarry {

class AssigneeData;

/// An entity that mines: what it works on.
class IAssignorData : public virtual engine::Object {
public:
    virtual void AssignToEntity(std::string_view assigneeEntityRuntimeId, EntityType assigneeEntityType) = 0;
    /// Clears the assignment whatever the id.
    virtual void UnAssignFromEntity(std::string_view assigneeEntityRuntimeId) = 0;
    /// Nothing while unassigned.
    [[nodiscard]] virtual std::shared_ptr<AssigneeData> GetAssigneeData() const = 0;
};

}  // namespace quarry
