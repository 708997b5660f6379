#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"

namespace quarry {

class IAssigneeEntityRuntimeVO;

/// The mining state of the listed entities agents mine (stations, rocks, gates), by runtime id. These change the
/// value objects only; the saved records are changed beside them through the player model. An id that is not
/// listed changes nothing.
class IAssigneeModel : public virtual engine::Object {
public:
    /// The runtime ids of the agents on it, in order of assignment; empty when it is not listed.
    [[nodiscard]] virtual std::vector<std::string> GetAssignorEntityRuntimeIdList(
        std::string_view assigneeRuntimeId) const = 0;
    virtual void AssignEntity(std::string_view assignorRuntimeId, std::string_view assigneeRuntimeId) = 0;
    virtual void UnAssignEntity(std::string_view assignorRuntimeId, std::string_view assigneeRuntimeId) = 0;
    virtual void SetAssignorTotalPower(std::string_view assigneeRuntimeId, double power) = 0;
    virtual void SetEntityCurrentHealth(std::string_view assigneeRuntimeId, double currentHealth) = 0;
    virtual void SetEntityCurrentHealth(const std::shared_ptr<IAssigneeEntityRuntimeVO>& assigneeRuntimeVO,
                                        double currentHealth) = 0;
};

}  // namespace quarry
