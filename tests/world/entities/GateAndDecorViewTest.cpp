/*
 * Checks a gate assembled by hand from local nodes, whose centre is worked out from its markers,
 * and the gate and decor that the fixture's Load puts on the grid, read back as node states.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Transform.hpp"
#include "model/grid/LocalNode.hpp"
#include "world/entities/EntityViewsFixture.hpp"

namespace quarry::testing_world {
namespace {

using GateAndDecorViewTest = EntityViewsFixture;

TEST_F(GateAndDecorViewTest, GateCentresOnItsFrontRowAndItsOwnDepth) {
    const std::shared_ptr<engine::GameObject> object = gridObject->CreateChild("deep gate");
    // The second marker row lies at z 8, so averaging all six markers would move the centre off
    // the gate's own z of 7.
    object->GetTransform().SetLocalPosition({3.0f, 0.0f, 7.0f});
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            LocalNode::Instantiate(*object, x, y);
        }
    }
    const auto gate = object->AddComponent<GateView>();
    gate->InitNode();

    const engine::Vector3 center = gate->GetCenterPosition();

    EXPECT_FLOAT_EQ(center.x, 4.0f) << "mean of x 3, 4, 5";
    EXPECT_FLOAT_EQ(center.y, 0.0f);
    EXPECT_FLOAT_EQ(center.z, 7.0f) << "not the markers' mean 7.5";
}

TEST_F(GateAndDecorViewTest, LoadedGateCoversTwoNodesAndDecorBlocksItsNodeWithoutARecord) {
    Load();
    EXPECT_EQ(StateAt({0, 4}), NodeState::Occupied);
    EXPECT_EQ(StateAt({1, 4}), NodeState::Occupied);
    EXPECT_EQ(StateAt({5, 5}), NodeState::Occupied);
    // Decor marks the node's state but leaves no entity data in the grid model.
    EXPECT_FALSE(Get<IGridModel>()->GetNodeEntityData(tables->GetNode(Vector2Int{5, 5})));
    EXPECT_EQ(StateAt({4, 5}), NodeState::Available);
}

}  // namespace
}  // namespace quarry::testing_world
