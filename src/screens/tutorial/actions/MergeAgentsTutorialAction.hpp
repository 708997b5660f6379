#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/ModelFwd.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/Node.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/GridSignals.hpp"
#include "screens/tutorial/TutorialAction.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry {

/// Teaches merging two miners: only miners (or, with fewer than two, only bubbles) can be pressed, a miner can
/// be let go only onto another, and the arrow glides from the second miner to the first every 2 s. Completes on
/// any merge.
class MergeAgentsTutorialAction final : public TutorialAction {
public:
    static constexpr float kHintSeconds = 2.0f;

    void Inject(toolkit::Injector& injector) override;
    [[nodiscard]] std::string Description() const override { return "MERGE MINERS OF THE SAME LEVEL TO UPGRADE THEM!"; }
    void OnRegister() override;
    /// The normal input chains, then the listeners go.
    void OnRemove() override;
    void Start() override;
    /// Then the blocker closes, the overlay hides with its mask panel back, and the arrow hint ends.
    void Completed() override;

private:
    /// With two miners: the arrow hint between them and the text; false with fewer.
    bool CheckAgents();
    void OnBubbleOpened(const std::shared_ptr<Node>& node, std::int32_t level);
    void OnMerge(const std::shared_ptr<MergeAgentsContainer>& container);
    [[nodiscard]] engine::Vector3 NodeCentreOf(const AgentRuntimeVO& agent) const;

    std::shared_ptr<IAgentListModel> agentListModel;
    std::shared_ptr<IGridModel> gridModel;
    std::shared_ptr<AgentSignals> agentSignals;
    std::shared_ptr<GridSignals> gridSignals;
    toolkit::ScopedConnection mergeLink;
    toolkit::ScopedConnection bubbleOpenedLink;
};

}  // namespace quarry
