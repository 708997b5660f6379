#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector3.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/Node.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/GridSignals.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "screens/tutorial/TutorialAction.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry {

/// Teaches claiming a mined rock's gold: a miner can be let go only in the hinted rock's column or row, and the
/// arrow points at the first reward lying on the grid, or at the next one to appear. Completes on any gold claim.
class CollectResourceCoinsTutorialAction final : public TutorialAction {
public:
    void Inject(toolkit::Injector& injector) override;
    [[nodiscard]] std::string Description() const override { return "TAP OR DRAG MINERS ON GOLD TO CLAIM LOOT."; }
    /// Listens for a new reward only while none lies on the grid.
    void OnRegister() override;
    /// The listeners go, then the normal input chains.
    void OnRemove() override;
    void Start() override;
    /// Then the mask panel comes back and the blocker closes.
    void Completed() override;

private:
    void OnRewardShown(const std::shared_ptr<Node>& node, double amount);
    void OnGoldClaimed(engine::Vector3 point);

    std::shared_ptr<ResourceSignals> resourceSignals;
    std::shared_ptr<GridSignals> gridSignals;
    std::shared_ptr<IPlayerModel> playerModel;
    std::shared_ptr<IGridModel> gridModel;
    toolkit::ScopedConnection rewardShownLink;
    toolkit::ScopedConnection goldClaimedLink;
};

}  // namespace quarry
