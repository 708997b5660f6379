/*
 * Lets callers link miners to a mined entity and set its health by runtime id, without knowing the
 * record type.
 */
#pragma once

#include <string_view>

#include "engine/scene/Object.hpp"

namespace quarry {

/// The controller of a kind that agents mine.
class IPlayerAssigneeEntityDataController : public virtual engine::Object {
public:
    // Both ids have the same type, so the compiler cannot catch swapped arguments.
    virtual void AssignEntity(std::string_view assignorEntityRuntimeId, std::string_view assigneeEntityRuntimeId) = 0;
    virtual void UnAssignEntity(std::string_view assignorEntityRuntimeId, std::string_view assigneeEntityRuntimeId) = 0;
    virtual void SetEntityCurrentHealth(std::string_view entityRuntimeId, double currentHealth) = 0;
};

}  // namespace quarry
