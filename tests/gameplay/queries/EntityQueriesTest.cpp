/*
 * Checks two lookups: which entity a runtime id leads to when several kinds list it, and which
 * entity kind a view's class stands for. The first goes through the function binder and the list
 * models of the gameplay fixture; the second calls EntityUtils on fake views, one row of a table
 * for each class.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/queries/GetEntityRuntimeVOByRuntimeIdFunction.hpp"
#include "gameplay/support/GameplayFixture.hpp"
#include "model/records/PlayerStationData.hpp"
#include "model/runtime/GateRuntimeVO.hpp"
#include "model/runtime/ResourceRuntimeVO.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "model/support/FakeSelectableView.hpp"
#include "model/utils/EntityUtils.hpp"

namespace quarry {
namespace {

using namespace testing_gameplay;

/// A rock that holds a caged agent: a rock's view of a class of its own.
class FakeCageResourceView final : public FakeWorldView<EntityType::Resource, IResourceView> {
public:
    [[nodiscard]] quarry::ResourceType ResourceType() const override { return quarry::ResourceType::Cage; }
};

class EntityQueriesTest : public GameplayFixture<> {
public:
    template <typename TView>
    std::shared_ptr<engine::Object> SceneView() {
        // The view is added as a component to a new child of the grid object, so each call gives a
        // view on an object of its own.
        return gridObject->CreateChild("view")->AddComponent<TView>();
    }

protected:
    std::shared_ptr<IEntityRuntimeVO> FindByRuntimeId(const std::string& runtimeId) {
        return context->functionBinder->Run<std::shared_ptr<IEntityRuntimeVO>, GetEntityRuntimeVOByRuntimeIdFunction>(
            runtimeId);
    }
};

TEST_F(EntityQueriesTest, ARuntimeIdListedByTwoKindsIsTheStationsFirstThenTheRocks) {
    const std::string shared = "one-id-for-three";
    // The gate is listed first and the station last, yet the station is expected. The answer
    // therefore depends on the kind of list and not on the order of adding.
    Get<IGateListModel>()->AddRuntimeData("gate_stone", {0, 0}, shared);
    const auto rock = Get<IResourceListModel>()->AddRuntimeData("rock_normal_stone", {1, 0}, shared);
    const auto station = Get<IStationListModel>()->AddRuntimeData("station_production_common", {2, 0}, shared);

    EXPECT_EQ(FindByRuntimeId(shared), station);
    // With the station gone the same id leads to the rock, although the gate is still listed.
    Get<IStationListModel>()->RemoveRuntimeData<PlayerStationData>(shared);
    EXPECT_EQ(FindByRuntimeId(shared), rock);
    EXPECT_EQ(FindByRuntimeId("listed-nowhere"), nullptr);
}

struct ViewKindCase {
    const char* name;
    // Takes the fixture as an argument, because views that live in the scene are created through
    // SceneView; the bubble and the reward ignore it.
    std::function<std::shared_ptr<engine::Object>(EntityQueriesTest&)> make;
    EntityType expected;
};

TEST_F(EntityQueriesTest, AViewsKindIsTheKindOfItsClass) {
    // The cage is a class of its own but still counts as a Resource. Bubble and reward views stand
    // for no entity and must give None.
    const std::vector<ViewKindCase> cases{
        {"station", [](EntityQueriesTest& t) { return t.SceneView<FakeStationView>(); }, EntityType::Station},
        {"rock", [](EntityQueriesTest& t) { return t.SceneView<FakeResourceView>(); }, EntityType::Resource},
        {"cage", [](EntityQueriesTest& t) { return t.SceneView<FakeCageResourceView>(); }, EntityType::Resource},
        {"agent", [](EntityQueriesTest& t) { return t.SceneView<FakeAgentView>(); }, EntityType::Agent},
        {"gate", [](EntityQueriesTest& t) { return t.SceneView<FakeGateView>(); }, EntityType::Gate},
        {"decoration", [](EntityQueriesTest& t) { return t.SceneView<FakeEnvironmentView>(); },
         EntityType::Environment},
        {"forge", [](EntityQueriesTest& t) { return t.SceneView<FakeForgeView>(); }, EntityType::Forge},
        {"bubble", [](EntityQueriesTest&) { return std::make_shared<testing_model::FakeBubbleView>(); },
         EntityType::None},
        {"reward", [](EntityQueriesTest&) { return std::make_shared<testing_model::FakeRewardView>(); },
         EntityType::None},
    };
    for (const ViewKindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer returned by make lives until the end of the full expression, which keeps a
        // view that nothing else owns alive during the call.
        EXPECT_EQ(EntityUtils::GetEntityType(*c.make(*this)), c.expected);
    }
}

}  // namespace
}  // namespace quarry
