/*
 * Holds an agent's side of an assignment as one shared object, null while unassigned. Assigning
 * replaces it and unassigning drops it; the mined entity's own list of agents is not touched here,
 * so callers must update both sides.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/runtime/AssigneeData.hpp"
#include "model/runtime/EntityRuntimeVO.hpp"
#include "model/runtime/IAssignorEntityRuntimeVO.hpp"

namespace quarry {

/// The value object of an entity that mines: what it works on.
template <typename TEntityView>
class AssignorEntityRuntimeVO : public EntityRuntimeVO<TEntityView>, public virtual IAssignorEntityRuntimeVO {
public:
    void AssignToEntity(std::string_view assigneeEntityRuntimeId, quarry::EntityType assigneeEntityType) override {
        // A new object each time: a pointer handed out earlier by GetAssigneeData keeps showing
        // the previous target.
        assigneeData = std::make_shared<AssigneeData>(std::string(assigneeEntityRuntimeId), assigneeEntityType);
    }
    void UnAssignFromEntity(std::string_view assigneeEntityRuntimeId) override {
        static_cast<void>(assigneeEntityRuntimeId);
        assigneeData = nullptr;
    }
    [[nodiscard]] std::shared_ptr<AssigneeData> GetAssigneeData() const override { return assigneeData; }

private:
    std::shared_ptr<AssigneeData> assigneeData;
};

}  // namespace quarry
