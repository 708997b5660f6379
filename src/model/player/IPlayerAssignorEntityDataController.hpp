/*
 * Lets callers record on the mining side which entity is being mined, without knowing the record
 * type.
 */
#pragma once

#include <string_view>

#include "engine/scene/Object.hpp"
#include "model/enums/EntityType.hpp"

namespace quarry {

/// The controller of a kind that mines.
class IPlayerAssignorEntityDataController : public virtual engine::Object {
public:
    // The assignee's kind travels with its id, since the id alone does not tell it.
    virtual void AssignToEntity(std::string_view assignorEntityRuntimeId, std::string_view assigneeEntityRuntimeId,
                                EntityType assigneeEntityType) = 0;
    virtual void UnAssignFromEntity(std::string_view assignorEntityRuntimeId,
                                    std::string_view assigneeEntityRuntimeId) = 0;
};

}  // namespace quarry
