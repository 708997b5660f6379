/*
 * Checks how a level's entities are built from its layout, rebuilt from saved records and taken
 * down at completion. Load fills the list models, the pool supplies the views, and the player's
 * records keep progress by node. The tests compare these with one another, with the stored text
 * and with the log. Entities are looked up by the nodes the layout gives them, so a change to the
 * layout changes the numbers here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "gameplay/support/LevelFixture.hpp"
#include "model/player/SaveLoadStrings.hpp"
#include "model/pool/GridFloor.hpp"
#include "model/records/PlayerForgeData.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "model/records/PlayerStationData.hpp"

namespace quarry::testing_gameplay {
namespace {

class LevelEntitiesTest : public LevelFixture {
protected:
    /// The runtime ids of the station, rock, gate and forge, in that order; empty where none is listed.
    [[nodiscard]] std::vector<std::string> ListedIds() const {
        // The four stand side by side on row 4. Tests use this order as an index: 0 station, 1
        // rock, 2 gate, 3 forge.
        return {IdAt(*Get<IStationListModel>(), {0, 4}), IdAt(*Get<IResourceListModel>(), {1, 4}),
                IdAt(*Get<IGateListModel>(), {2, 4}), IdAt(*Get<IForgeListModel>(), {3, 4})};
    }
    // An empty string stands for a node with nothing listed, so a missing entity can be compared
    // without reading through a null pointer.
    template <typename TModel>
    [[nodiscard]] static std::string IdAt(const TModel& model, Vector2Int nodeId) {
        const auto listed = model.GetRuntimeData(nodeId);
        return listed ? listed->RuntimeId() : std::string();
    }
    /// Every view of the level's entities and decoration, as listed.
    [[nodiscard]] std::vector<std::shared_ptr<IEntityView>> ListedViews() const {
        // Station, rock, gate and forge come before the decoration; with one of each, index 1 is
        // the rock, which the completion test relies on. The vector shares ownership, so the views
        // outlast the emptying of the lists.
        std::vector<std::shared_ptr<IEntityView>> views;
        const auto add = [&views](const auto& model) {
            for (const auto& runtimeVO : model.GetRuntimeDataList()) {
                // The template keyword is needed because the type of runtimeVO depends on the
                // lambda's parameter.
                views.push_back(runtimeVO->template GetEntityView<IEntityView>());
            }
        };
        add(*Get<IStationListModel>());
        add(*Get<IResourceListModel>());
        add(*Get<IGateListModel>());
        add(*Get<IForgeListModel>());
        for (const auto& view : Get<IEnvironmentListModel>()->GetEnvironmentViewList()) {
            views.push_back(view);
        }
        return views;
    }
    // The cast to a reference throws std::bad_cast for a view that cannot be pooled, instead of
    // giving null.
    static engine::GameObject& ObjectOf(const std::shared_ptr<IEntityView>& view) {
        return dynamic_cast<pool::IPoolable&>(*view).gameObject();
    }
};

TEST_F(LevelEntitiesTest, LoadLaysOutEachEntityWithARecordAViewUnderTheGridAndTheLevelsNumber) {
    Load();

    const std::vector<std::string> ids = ListedIds();
    for (const std::string& id : ids) {
        EXPECT_FALSE(id.empty());
    }
    const auto station = Get<IStationListModel>()->GetRuntimeData(Vector2Int{0, 4});
    ASSERT_TRUE(station);
    EXPECT_EQ(station->GameLevel(), 0);
    EXPECT_EQ(station->EntityLevel(), 2) << "the layout's level";
    const auto view = station->GetEntityView<IEntityView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetRuntimeId(), ids[0]);
    EXPECT_EQ(ObjectOf(view).GetParent(), gridObject.get());
    EXPECT_FLOAT_EQ(ObjectOf(view).GetTransform().LocalScale().x, 2.0f);
    EXPECT_EQ(view->GetNodeId(), (Vector2Int{0, 4})) << "placed by the node step";
    ASSERT_TRUE(SavedAt<PlayerStationData>({0, 4}));
    EXPECT_EQ(SavedAt<PlayerStationData>({0, 4})->runtimeId, ids[0]);
    EXPECT_TRUE(Stored(SaveLoadStrings::STATIONS_DATA)->find(ids[0]) != std::string::npos) << "written at once";
}

// The entity at (3, 2) names a configuration that does not exist. It gets neither record nor value
// object, and loading goes on: the station at (0, 4) is still listed.
TEST_F(LevelEntitiesTest, UnknownConfigurationIsOneErrorAndLeavesNothingBehind) {
    Load();

    EXPECT_TRUE(log.Contains("CONFIG_DATA_NOT_FOUND => station_missing"));
    EXPECT_FALSE(SavedAt<PlayerStationData>({3, 2}));
    EXPECT_FALSE(Get<IStationListModel>()->GetRuntimeData(Vector2Int{3, 2}));
    EXPECT_EQ(Get<IStationListModel>()->GetRuntimeDataList().size(), 1u);
}

// The piece meant for (9, 9) finds no node and is logged and skipped, while the one on (0, 2) is
// kept. Node y becomes world z, hence the 2 expected below.
TEST_F(LevelEntitiesTest, DecorationKeepsItsKeysCaseAndSkipsAMissingNodeFloorsAreNotRegistered) {
    Load();

    EXPECT_TRUE(log.Contains("Node not exist. Decor Tree - node: (9, 9)"));
    const auto& decoration = Get<IEnvironmentListModel>()->GetEnvironmentViewList();
    ASSERT_EQ(decoration.size(), 1u) << "the piece on (0, 2) only, pooled as \"Decor Tree\"";
    EXPECT_EQ(ObjectOf(decoration[0]).GetParent(), gridObject.get());
    EXPECT_FLOAT_EQ(ObjectOf(decoration[0]).GetTransform().Position().z, 2.0f) << "on its node's centre";
    const auto& floors = Get<IEnvironmentListModel>()->GetGridFloorList();
    ASSERT_EQ(floors.size(), 1u);
    EXPECT_FLOAT_EQ(floors[0]->transform().Position().x, 1.0f);
    EXPECT_FALSE(floors[0]->gameObject().GetComponent<MVCView>()) << "a floor tile is no view";
}

// Level 2 from the layout plus the 3 added here gives the 5 expected after the reload, so the
// record wins over the layout. The rock's record says it is mined out, so it is not listed again.
TEST_F(LevelEntitiesTest, ReloadKeepsIdsAndProgressAMinedOutRockStaysGone) {
    Load();
    const std::vector<std::string> firstIds = ListedIds();
    SavedAt<PlayerStationData>({0, 4})->AddLevel(3);
    SavedAt<PlayerResourceData>({1, 4})->SetCurrentHealth(0.0);
    ASSERT_TRUE(SavedAt<PlayerResourceData>({1, 4})->HasMiningCompleted());
    // Views go back first, because ListedViews finds them through the lists that the next loop
    // empties.
    for (const auto& view : ListedViews()) {
        Get<IPoolListModel>()->ReleasePoolItem(view);
    }
    // Empties the lists but leaves the records, from which the second Load takes ids and levels
    // again.
    for (const std::shared_ptr<IEntityListModel>& model : std::vector<std::shared_ptr<IEntityListModel>>{
             Get<IStationListModel>(), Get<IResourceListModel>(), Get<IGateListModel>(), Get<IForgeListModel>(),
             Get<IEnvironmentListModel>()}) {
        model->ResetAllEntities(0);
    }

    Load();

    const std::vector<std::string> ids = ListedIds();
    EXPECT_EQ(ids[0], firstIds[0]);
    EXPECT_EQ(ids[1], "") << "no value object for the mined-out rock";
    EXPECT_EQ(ids[2], firstIds[2]);
    EXPECT_EQ(ids[3], firstIds[3]);
    EXPECT_EQ(Get<IStationListModel>()->GetRuntimeData(Vector2Int{0, 4})->EntityLevel(), 5) << "the saved level";
    EXPECT_EQ(Get<IResourceListModel>()->GetRuntimeDataList().size(), 0u);
}

/// The stone age bundle without the gate's template.
class LevelWithoutGateViewTest : public LevelFixture {
protected:
    // The constructor runs before SetUp, so the reduced bundle is in place by the time the test
    // loads the level.
    LevelWithoutGateViewTest() {
        auto templates = LevelTemplates();
        templates.erase("stone gate");
        bundle = std::make_shared<testing_model::InMemoryAssetBundle>(templates);
    }
};

TEST_F(LevelWithoutGateViewTest, AnEntityThePoolHasNoViewForIsSkippedItsRecordKept) {
    Load();

    EXPECT_TRUE(log.Contains("no view of \"stone gate\""));
    EXPECT_FALSE(Get<IGateListModel>()->GetRuntimeData(Vector2Int{2, 4})) << "no value object without a view";
    EXPECT_TRUE(SavedAt<PlayerGateData>({2, 4})) << "progress is kept by node id";
}

TEST_F(LevelEntitiesTest, CompletionReturnsEveryViewOnceEmptiesTheListsAndClearsTheStore) {
    Load();
    const std::vector<std::shared_ptr<IEntityView>> views = ListedViews();
    // Station, rock, gate, forge and one piece of decoration.
    ASSERT_EQ(views.size(), 5u);
    // A copy of the pointer keeps the floor at hand whatever Complete does to its list.
    const auto floor = Get<IEnvironmentListModel>()->GetGridFloorList().at(0);
    // A mined rock's view goes back at its completion; the level's end must not hand it out twice.
    Get<IPoolListModel>()->ReleasePoolItem(views[1]);

    Complete();

    for (const auto& view : views) {
        EXPECT_FALSE(ObjectOf(view).IsActiveSelf()) << "back in its pool";
    }
    EXPECT_FALSE(floor->gameObject().IsActiveSelf());
    EXPECT_TRUE(Get<IStationListModel>()->GetRuntimeDataList().empty());
    EXPECT_TRUE(Get<IResourceListModel>()->GetRuntimeDataList().empty());
    EXPECT_TRUE(Get<IGateListModel>()->GetRuntimeDataList().empty());
    EXPECT_TRUE(Get<IForgeListModel>()->GetRuntimeDataList().empty());
    EXPECT_TRUE(Get<IEnvironmentListModel>()->GetEnvironmentViewList().empty());
    EXPECT_EQ(Stored(SaveLoadStrings::STATIONS_DATA)->find("station_production_common"), std::string::npos);
    // Two requests in a row expose a double return: a view listed free twice would be handed out
    // for both.
    const auto again =
        Get<IPoolListModel>()->GetPoolItem<IResourceView>("stone normal rock", AssetBundleType::StoneAge);
    const auto another =
        Get<IPoolListModel>()->GetPoolItem<IResourceView>("stone normal rock", AssetBundleType::StoneAge);
    EXPECT_NE(again, another) << "the rock's view was listed free twice";
}

}  // namespace
}  // namespace quarry::testing_gameplay
