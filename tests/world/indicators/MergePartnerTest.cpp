/*
 * Sends the drag signals of seeded miners and checks which miners then carry a merge marker.
 * Set-up makes one level-1 miner to drag, two more of that level as partners and one of level 2.
 * DragBegin and DragStopped are then dispatched, and the result is read back from the indicator
 * view by runtime id and from its pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.hpp"
#include "world/agents/SeededWorldFixture.hpp"
#include "world/indicators/MergeableIndicator.hpp"

namespace quarry {
namespace {

/// Three level-1 miners and one of level 2 from the shipped seed, with the game's "Indicators" view and the
/// markers downloaded.
class MergePartnerTest : public testing_world::SeededWorldFixture {
protected:
    void SetUp() override {
        SeededWorldFixture::SetUp();
        indicators = rootObject->CreateChild("Indicators")->AddComponent<GridNodeIndicatorView>();
        // The download is announced once the view exists and before a drag starts, so the markers
        // are ready when the first DragBegin arrives.
        Get<AssetBundleSignals>()->AssetBundleDownloadFinished.Dispatch();
        dragged = CreateMiner(1, {0, 0});
        partners = {CreateMiner(1, {2, 0}), CreateMiner(1, {4, 0})};
        other = CreateMiner(2, {0, 2});
        ASSERT_TRUE(dragged && partners[0] && partners[1] && other);
    }

    [[nodiscard]] std::vector<std::shared_ptr<NodeIndicatorBase>> Shown(const AgentRuntimeVO& agent) const {
        return indicators->ActiveIndicators(agent.RuntimeId());
    }

    std::shared_ptr<GridNodeIndicatorView> indicators;
    std::shared_ptr<AgentRuntimeVO> dragged;
    std::vector<std::shared_ptr<AgentRuntimeVO>> partners;
    std::shared_ptr<AgentRuntimeVO> other;
};

TEST_F(MergePartnerTest, DragMarksExactlyTheMinersOfItsLevelUntilItStops) {
    Get<AgentSignals>()->DragBegin.Dispatch(dragged);

    for (const auto& partner : partners) {
        const auto shown = Shown(*partner);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(std::dynamic_pointer_cast<MergeableIndicator>(shown.front()), nullptr);
        EXPECT_TRUE(shown.front()->GetGameObject().IsActiveSelf());
        EXPECT_EQ(shown.front()->GetGameObject().GetTransform().Position(), tables->GetNode(partner->NodeId())->center);
    }
    // The dragged miner is level 1 itself, so a match on level alone would mark it too.
    EXPECT_TRUE(Shown(*dragged).empty());
    EXPECT_TRUE(Shown(*other).empty());

    Get<AgentSignals>()->DragStopped.Dispatch(dragged);

    for (const auto& partner : partners) {
        EXPECT_TRUE(Shown(*partner).empty());
    }
    // Two partners were marked, so two markers come back to the pool, switched off but kept for
    // reuse.
    ASSERT_EQ(indicators->PoolList().size(), 2u);
    for (const auto& marker : indicators->PoolList()) {
        EXPECT_FALSE(marker->GetGameObject().IsActiveSelf());
    }
}

TEST_F(MergePartnerTest, BubbleHasNoMergePartners) {
    // The bubble asks for level 1, the partners' level, so a difference in level cannot explain
    // the missing markers.
    Get<AgentSignals>()->CreateToSlot.Dispatch(Request(1, {5, 3}));
    const auto bubbles = Get<IAgentListModel>()->GetAgentBubbleRuntimeVoList();
    ASSERT_EQ(bubbles.size(), 1u);

    Get<AgentSignals>()->DragBegin.Dispatch(bubbles.front());

    for (const auto& partner : partners) {
        EXPECT_TRUE(Shown(*partner).empty());
    }
    // An empty pool shows that no marker was made and put back again during the drag.
    EXPECT_TRUE(indicators->PoolList().empty());
}

}  // namespace
}  // namespace quarry
