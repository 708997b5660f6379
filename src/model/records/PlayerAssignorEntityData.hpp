/*
 * Declares the miner's side of an assignment: at most one target, held by shared pointer. It does
 * not touch the target's own list of assignors, so both records have to be updated.
 */
#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "model/records/PlayerEntityBaseData.hpp"
#include "model/runtime/AssigneeData.hpp"
#include "model/runtime/IAssignorData.hpp"

namespace quarry {

/// The record of an entity that mines (an agent): what it works on.
class PlayerAssignorEntityData : public PlayerEntityBaseData, public IAssignorData {
public:
    void AssignToEntity(std::string_view assigneeEntityRuntimeId, EntityType assigneeEntityType) override;
    void UnAssignFromEntity(std::string_view assigneeEntityRuntimeId) override;
    // Null while the agent has no target; the caller shares ownership of the object.
    [[nodiscard]] std::shared_ptr<AssigneeData> GetAssigneeData() const override { return _assigneeData; }

private:
    friend void to_json(nlohmann::json& json, const PlayerAssignorEntityData& data);
    friend void from_json(const nlohmann::json& json, PlayerAssignorEntityData& data);

    // Saved as "assignee_data", with null for no target.
    std::shared_ptr<AssigneeData> _assigneeData;
};

void to_json(nlohmann::json& json, const PlayerAssignorEntityData& data);
void from_json(const nlohmann::json& json, PlayerAssignorEntityData& data);

}  // namespace quarry
