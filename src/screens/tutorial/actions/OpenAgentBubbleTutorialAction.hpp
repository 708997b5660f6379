#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/grid/Node.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/GridSignals.hpp"
#include "screens/tutorial/TutorialAction.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry {

/// Teaches bursting a bubble: the canvas blocker over the controls, any pickable entity pressable, the arrow on
/// the first bubble. Completes when any bubble opens.
class OpenAgentBubbleTutorialAction final : public TutorialAction {
public:
    void Inject(toolkit::Injector& injector) override;
    [[nodiscard]] std::string Description() const override { return "TAP ON THE BUBBLE TO BURST IT."; }
    void OnRegister() override;
    /// Also binds the normal press chain, so a step killed at a level's end leaves no filter bound.
    void OnRemove() override;
    void Start() override;
    /// Then the normal press chain and the blocker closed.
    void Completed() override;

private:
    void OnBubbleOpened(const std::shared_ptr<Node>& node, std::int32_t level);

    std::shared_ptr<IAgentListModel> agentListModel;
    std::shared_ptr<AgentSignals> agentSignals;
    std::shared_ptr<GridSignals> gridSignals;
    toolkit::ScopedConnection bubbleOpenedLink;
};

}  // namespace quarry
