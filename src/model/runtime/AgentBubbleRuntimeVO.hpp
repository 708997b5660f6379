#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "model/records/EntityTypeOf.hpp"
#include "model/runtime/EntityRuntimeVOBase.hpp"
#include "model/views/IAgentBubbleView.hpp"

namespace quarry {

/// An unopened bubble holding a new agent. Its creator fills it field by field (view, agent level, a new runtime
/// id); node, configuration id, name and level stay unset: its node is its view's.
class AgentBubbleRuntimeVO final : public EntityRuntimeVOBase {
public:
    [[nodiscard]] quarry::EntityType EntityType() const override { return EntityTypeOf<AgentBubbleRuntimeVO>; }
    [[nodiscard]] std::shared_ptr<IEntityView> BaseView() const override { return bubbleView; }

    [[nodiscard]] const std::shared_ptr<IAgentBubbleView>& BubbleView() const { return bubbleView; }
    void SetBubbleView(std::shared_ptr<IAgentBubbleView> view) { bubbleView = std::move(view); }
    /// The level of the agent the bubble holds.
    [[nodiscard]] std::int32_t AgentLevel() const { return agentLevel; }
    void SetAgentLevel(std::int32_t level) { agentLevel = level; }

private:
    std::shared_ptr<IAgentBubbleView> bubbleView;
    std::int32_t agentLevel = 0;
};

}  // namespace quarry
