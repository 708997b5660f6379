#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "model/ModelFwd.hpp"
#include "model/config/CD_AgentDataList.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/lists/NodeEntityBaseModel.hpp"

namespace quarry {

class AgentSignals;
class IMVCFunctionBinder;

/// The miners of the grid, their assignments and merge partners, and the bubble table (a bubble by the very node
/// it stands on).
class AgentListModel final : public NodeEntityBaseModel<AgentConfigVO, AgentRuntimeVO, CD_AgentDataList, IAgentView>,
                             public virtual IAgentListModel {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Loads the agent configuration.
    void PostConstruct() override;

    /// The base form, and the agent's power is its configuration's base power.
    std::shared_ptr<AgentRuntimeVO> AddRuntimeData(std::string_view configId, Vector2Int nodeId,
                                                   std::string_view runtimeId) override;
    /// First returns every bubble's view to the pool and forgets the bubbles, whatever the level; then the base form.
    void ResetAllEntities(std::int32_t completedLevelIndex) override;

    [[nodiscard]] std::shared_ptr<AssigneeData> GetAssigneeData(std::string_view assignorRuntimeId) const override;
    [[nodiscard]] std::shared_ptr<AssigneeData> GetAssigneeData(
        const std::shared_ptr<AgentRuntimeVO>& assignor) const override;
    void UnAssignAllEntities(const UnAssignStep& unAssign) override;

    [[nodiscard]] std::optional<std::vector<std::shared_ptr<IMergeable>>> GetMergeableEntities(
        const std::shared_ptr<IMergeable>& mergeable) const override;

    [[nodiscard]] std::shared_ptr<AgentConfigVO> GetConfigVOById(std::int32_t level) const override;
    void CreateAgentBubble(std::shared_ptr<Node> node, std::shared_ptr<AgentBubbleRuntimeVO> bubble) override;
    void AgentBubbleClicked(const std::shared_ptr<IAgentBubbleView>& view) override;
    [[nodiscard]] std::vector<std::shared_ptr<AgentBubbleRuntimeVO>> GetAgentBubbleRuntimeVoList() const override;

protected:
    [[nodiscard]] std::shared_ptr<AgentRuntimeVO> FindAssignor(std::string_view assignorRuntimeId) const override;
    [[nodiscard]] IPlayerModel& AssignorRecords() override { return *_playerModel; }

private:
    using Base = NodeEntityBaseModel<AgentConfigVO, AgentRuntimeVO, CD_AgentDataList, IAgentView>;

    std::shared_ptr<AgentSignals> _agentSignals;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    /// In order of creation; the node is matched by identity.
    std::vector<std::pair<std::shared_ptr<Node>, std::shared_ptr<AgentBubbleRuntimeVO>>> _bubblesDataList;
};

}  // namespace quarry
