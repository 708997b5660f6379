#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/config/AgentConfigVO.hpp"
#include "model/lists/IAssignorModel.hpp"
#include "model/lists/IMergeableModel.hpp"
#include "model/lists/INodeEntityBaseModel.hpp"
#include "model/runtime/AgentBubbleRuntimeVO.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "model/views/IAgentBubbleView.hpp"
#include "model/views/IAgentView.hpp"

namespace quarry {

/// The miners of the grid and the unopened bubbles that hold new ones.
class IAgentListModel : public virtual INodeEntityBaseModel<AgentConfigVO, AgentRuntimeVO, IAgentView>,
                        public virtual IAssignorModel,
                        public virtual IMergeableModel {
public:
    /// The first agent configuration of that level, in the asset's order.
    [[nodiscard]] virtual std::shared_ptr<AgentConfigVO> GetConfigVOById(std::int32_t level) const = 0;
    /// Order: the bubble is listed on the node, saved (`IPlayerModel::AddBubble`), then
    /// `AgentSignals.AgentBubbleCreated` (node, bubble level). A null node or bubble is one error line.
    virtual void CreateAgentBubble(std::shared_ptr<Node> node, std::shared_ptr<AgentBubbleRuntimeVO> bubble) = 0;
    /// The player opened the bubble of this view. Order: `AgentSignals.Create` with a request for an agent of the
    /// bubble's level on its node, the bubble unlisted and its saved record removed, then
    /// `AgentSignals.AgentBubbleOpened` (node, level). A view of no listed bubble, or a level without an agent
    /// configuration, is one error line and changes nothing.
    virtual void AgentBubbleClicked(const std::shared_ptr<IAgentBubbleView>& view) = 0;
    /// A new list of the bubbles on the grid.
    [[nodiscard]] virtual std::vector<std::shared_ptr<AgentBubbleRuntimeVO>> GetAgentBubbleRuntimeVoList() const = 0;
};

}  // namespace quarry
