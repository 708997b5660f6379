/*
 * Follows one selection through Start, Dragging and Release, and checks which of the model's
 * public fields each step sets, keeps or clears. The fields are written directly in the tests to
 * give them a known value beforehand. A gate stands for an ordinary entity, while an agent bubble
 * with a fake view shows the case that is not dragged and hears about its release.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/grid/Node.hpp"
#include "model/grid/SelectedEntityModel.hpp"
#include "model/runtime/AgentBubbleRuntimeVO.hpp"
#include "model/runtime/GateRuntimeVO.hpp"
#include "model/support/FakeSelectableView.hpp"

namespace quarry {
namespace {

class SelectedEntityModelTest : public testing::Test {
protected:
    SelectedEntityModel selection;
    std::shared_ptr<GateRuntimeVO> gate = std::make_shared<GateRuntimeVO>();
    std::shared_ptr<GateRuntimeVO> other = std::make_shared<GateRuntimeVO>();
    std::shared_ptr<Node> start =
        std::make_shared<Node>(engine::Vector3{1, 0, 1}, engine::Vector3{1, 1, 1}, Vector2Int{1, 1});
    std::shared_ptr<Node> highlighted =
        std::make_shared<Node>(engine::Vector3{2, 0, 1}, engine::Vector3{1, 1, 1}, Vector2Int{2, 1});
};

TEST_F(SelectedEntityModelTest, StartKeepsTheHighlightedNodeAndDragPointAndClearsTheTargetEntity) {
    // These three fields are filled before Start, so the checks can tell a value that was kept
    // from one that was never set.
    selection.HighlightedNode = highlighted;
    selection.DraggingPosition = {4, 0, 4};
    selection.TargetEntityRuntimeVO = other;

    selection.Start(gate, start);

    EXPECT_TRUE(selection.IsActive());
    EXPECT_EQ(selection.StartNode, start);
    // Until the entity moves, its target is the node it started from.
    EXPECT_EQ(selection.TargetNode, start);
    EXPECT_EQ(selection.TargetEntityRuntimeVO, nullptr);
    EXPECT_EQ(selection.HighlightedNode, highlighted);
    EXPECT_EQ(selection.DraggingPosition, (engine::Vector3{4, 0, 4}));
}

TEST_F(SelectedEntityModelTest, AfterReleaseNothingIsSelectedOrHighlighted) {
    selection.Start(gate, start);
    selection.HighlightedNode = highlighted;
    selection.Dragging({3, 0, 2});

    // Release has to leave every field checked below at its default, or the next selection would
    // begin with this one's nodes and drag point.
    selection.Release(start);

    EXPECT_FALSE(selection.IsActive());
    EXPECT_EQ(selection.StartNode, nullptr);
    EXPECT_EQ(selection.TargetNode, nullptr);
    EXPECT_EQ(selection.HighlightedNode, nullptr);
    EXPECT_EQ(selection.DraggingPosition, (engine::Vector3{}));
}

TEST_F(SelectedEntityModelTest, APickedBubbleIsNotDraggedAndIsToldOfItsRelease) {
    auto view = std::make_shared<testing_model::FakeBubbleView>();
    auto bubble = std::make_shared<AgentBubbleRuntimeVO>();
    bubble->SetBubbleView(view);
    // A position other than the origin shows that Dragging left it alone and did not reset it.
    selection.DraggingPosition = {1, 0, 1};
    selection.Start(bubble, start);

    selection.Dragging({3, 0, 2});
    EXPECT_EQ(selection.DraggingPosition, (engine::Vector3{1, 0, 1}));
    // The view has been told of its selection exactly once after both Start and Dragging.
    EXPECT_EQ(view->selections, 1);

    // The release node differs from the start node, so the check on the view proves that the node
    // given to Release is the one passed on.
    selection.Release(highlighted);
    EXPECT_EQ(view->releasedOn, highlighted);
    EXPECT_EQ(selection.SelectableEntityRuntimeVO, nullptr);
}

}  // namespace
}  // namespace quarry
