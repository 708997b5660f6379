#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Object.hpp"
#include "model/enums/EntityType.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/records/EntityTypeOf.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"

namespace quarry {

class AssigneeData;

/// The assignments of the listed agents: what each one works on, in its value object and its saved record.
class IAssignorModel : public virtual engine::Object {
public:
    /// One agent's unassignment, with the kind of entity it works on; its caller decides how it runs.
    using UnAssignStep =
        std::function<void(EntityType assigneeEntityType, const std::shared_ptr<AgentRuntimeVO>& assignor)>;

    /// The agent works on the entity of `TAssigneeRuntimeVO`'s kind (a station, rock or gate): its value object,
    /// then both saved records (written at once). Nothing for an agent that is not listed.
    template <typename TAssigneeRuntimeVO>
    void AssignToEntity(std::string_view assignorRuntimeId, std::string_view assigneeRuntimeId) {
        static_assert(EntityTypeOf<TAssigneeRuntimeVO> != EntityType::None, "agents work on stations, rocks and gates");
        if (const std::shared_ptr<AgentRuntimeVO> assignor = FindAssignor(assignorRuntimeId)) {
            assignor->AssignToEntity(assigneeRuntimeId, EntityTypeOf<TAssigneeRuntimeVO>);
            AssignorRecords().template AssignEntity<AgentRuntimeVO, TAssigneeRuntimeVO>(assignorRuntimeId,
                                                                                        assigneeRuntimeId);
        }
    }
    /// The reverse of `AssignToEntity`, in the same order.
    template <typename TAssigneeRuntimeVO>
    void UnAssignFromEntity(std::string_view assignorRuntimeId, std::string_view assigneeRuntimeId) {
        static_assert(EntityTypeOf<TAssigneeRuntimeVO> != EntityType::None, "agents work on stations, rocks and gates");
        if (const std::shared_ptr<AgentRuntimeVO> assignor = FindAssignor(assignorRuntimeId)) {
            assignor->UnAssignFromEntity(assigneeRuntimeId);
            AssignorRecords().template UnAssignEntity<AgentRuntimeVO, TAssigneeRuntimeVO>(assignorRuntimeId,
                                                                                          assigneeRuntimeId);
        }
    }

    /// What the agent works on; nothing for an idle or unlisted agent.
    [[nodiscard]] virtual std::shared_ptr<AssigneeData> GetAssigneeData(std::string_view assignorRuntimeId) const = 0;
    [[nodiscard]] virtual std::shared_ptr<AssigneeData> GetAssigneeData(
        const std::shared_ptr<AgentRuntimeVO>& assignor) const = 0;
    /// Runs `unAssign` once for each agent that works on something, in list order, over the agents that did when
    /// the call began; an agent that no longer works on anything by its turn is skipped.
    virtual void UnAssignAllEntities(const UnAssignStep& unAssign) = 0;

protected:
    [[nodiscard]] virtual std::shared_ptr<AgentRuntimeVO> FindAssignor(std::string_view assignorRuntimeId) const = 0;
    [[nodiscard]] virtual IPlayerModel& AssignorRecords() = 0;
};

}  // namespace quarry
