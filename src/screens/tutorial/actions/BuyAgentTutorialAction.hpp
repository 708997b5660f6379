#pragma once

#include <cstdint>
#include <memory>

#include "model/grid/Node.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/GridSignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "screens/tutorial/TutorialAction.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry {

/// Teaches hiring a miner: the cut-out over the menu bar's buy button and the arrow above it. A player without a
/// miner is granted the gold for the first one at each start. Completes when any bubble is made.
class BuyAgentTutorialAction final : public TutorialAction {
public:
    static constexpr double kFirstMinerGrant = 20.0;

    void Inject(toolkit::Injector& injector) override;
    void OnRegister() override;
    void OnRemove() override;
    /// Order: the normal press chain, the highlight, then the text (and the grant without a miner), then typing.
    void Start() override;
    /// Then the cut-out's image and scale as they were.
    void Completed() override;

private:
    void HighlightBuyButton();
    void OnBubbleCreated(const std::shared_ptr<Node>& node, std::int32_t level);

    std::shared_ptr<AgentSignals> agentSignals;
    std::shared_ptr<IAgentListModel> agentListModel;
    std::shared_ptr<PlayerSignals> playerSignals;
    std::shared_ptr<GridSignals> gridSignals;
    toolkit::ScopedConnection bubbleCreatedLink;
};

}  // namespace quarry
