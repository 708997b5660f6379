/*
 * Prepares a small known level for tests of loading and completing. The constructor writes the
 * level and decoration data and swaps in a bundle with matching templates, and SetUp then starts
 * the context, selects level 0 and builds the node tables from its scene. Nothing is loaded at
 * that point: a test calls Load, and Complete when it needs the end of the level, then looks at
 * saved records, nodes or the log. Configuration ids, template names and component type names must
 * agree across the data, the bundle and the registry.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/resources/ComponentRegistry.hpp"
#include "gameplay/support/GameplayFixture.hpp"
#include "gameplay/support/LevelTestContext.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/config/LevelSceneVO.hpp"
#include "model/lookup/ILevelListModel.hpp"
#include "model/lookup/LevelListModel.hpp"

namespace quarry::testing_gameplay {

/// One small level 0 on a 4 x 5 grid: a station (0, 4), a rock (1, 4), a gate (2, 4), a forge (3, 4), a station of
/// an unknown configuration (3, 2), a piece of decoration on (0, 2) and one off the grid (9, 9), one floor tile.
/// The stone age bundle holds their templates: entities under their names in lower case, decoration and floor
/// under their names as written.
class LevelFixture : public GameplayFixture<LevelTestContext> {
protected:
    LevelFixture() {
        // The base constructor has already copied the shipped resources, so these writes replace
        // what was copied to the same paths. They belong here and not after SetUp, which makes the
        // context and its models.
        resources.Write(LevelListModel::kDataPath,
                        std::string(R"({"list": [{"ageType": 5, "levelList": [)") + LevelZero() + "]}]}");
        resources.Write(ConfigDataSet::kEnvironmentDataPath,
                        R"({"dict": [{"configId": "decor_tree", "name": "Decor Tree", "ageType": 5}]})");
        // Replaces the base fixture's bundle before SetUp runs. The base then adds this same
        // bundle as Shared and the override below adds it as StoneAge, so both types lead to the
        // same templates.
        bundle = std::make_shared<testing_model::InMemoryAssetBundle>(LevelTemplates());
        RegisterPooledViews();
    }

    void SetUp() override {
        GameplayFixture::SetUp();
        Get<IAssetBundleListModel>()->AddAssetBundleVO(bundle, AssetBundleType::StoneAge);
        // The scene has to be selected before the next line can fetch it.
        Get<ILevelListModel>()->SetCurrentLevelSceneVO(0);
        const auto scene = Get<ILevelListModel>()->GetCurrentLevelSceneVO();
        // A null scene stops the set-up here, with the captured log in the message to show what
        // was reported on the way.
        ASSERT_TRUE(scene) << LogLines();
        // The tables take their nodes from the level's scene, so a test of this fixture has no
        // need of InitGrid.
        tables->Init(scene);
    }

    void Load() const { Get<LevelSignals>()->Load.Dispatch(); }
    /// As the completion finds it: the index already advanced past level 0.
    void Complete() const {
        Get<IPlayerModel>()->SetGameLevelIndex(1);
        Get<LevelSignals>()->Completed.Dispatch();
    }

    [[nodiscard]] std::string LogLines() const {
        std::string lines;
        for (const engine::LogEntry& entry : log.Entries()) {
            lines += entry.Line() + "\n";
        }
        return lines;
    }

    // Finds a record by its node, so a test can use the places in the layout, for example (1, 4)
    // for the rock.
    template <typename TRecord>
    [[nodiscard]] std::shared_ptr<TRecord> SavedAt(Vector2Int nodeId) const {
        return Get<IPlayerModel>()->GetPlayerEntityData<TRecord>(nodeId);
    }

    static std::map<std::string, std::string, std::less<>> LevelTemplates() {
        // Starts from the base templates, so entity_1x1 and entity_2x2 still load after the bundle
        // is replaced.
        auto templates = TestBundleTemplates();
        // These templates have no children, so a view made from one collects no LocalNode markers.
        const auto view = [](const std::string& name, const std::string& type) {
            return R"({"name": ")" + name + R"(", "components": [{"type": ")" + type + R"("}]})";
        };
        templates["workshop"] = view("workshop", "PooledStationView");
        templates["stone normal rock"] = view("stone normal rock", "PooledResourceView");
        templates["stone gate"] = view("stone gate", "PooledGateView");
        templates["stone forge"] = view("stone forge", "PooledForgeView");
        // The key is the configuration's name, not its id: the constructor writes decor_tree with
        // the name Decor Tree.
        templates["Decor Tree"] = view("Decor Tree", "PooledEnvironmentView");
        templates["Floor_Stone"] = view("Floor_Stone", "GridFloor");
        return templates;
    }

private:
    /// Rock members come along on every kind; the others ignore them.
    static std::string Layout(const std::string& configId, int x, int y) {
        return R"({"configId": ")" + configId + R"(", "level": 2, "nodeId": {"x": )" + std::to_string(x) +
               R"(, "y": )" + std::to_string(y) +
               R"(}, "localEuler": {"x": 0, "y": 90, "z": 0}, "scale": {"x": 2, "y": 2, "z": 2},
               "elixirEarning": 0, "diamondEarning": 0, "chestReward": null})";
    }
    static std::string LevelZero() {
        // On the 4 by 5 grid x runs from 0 to 3 and y from 0 to 4, so the forge at (3, 4) stands
        // on the last node. The ageType 5 of the floor matches the level list and the decoration's
        // configuration.
        return R"({"level": 0, "gridSize": {"x": 4, "y": 5},
            "agentCreationSlotDataList": [{"nodeId": {"x": 0, "y": 0}, "nodeState": 0}],
            "stationDataList": [)" +
               Layout("station_production_common", 0, 4) + "," + Layout("station_missing", 3, 2) +
               R"(], "resourceDataList": [)" + Layout("rock_normal_stone", 1, 4) + R"(],
            "gateDataList": [)" +
               Layout("gate_stone", 2, 4) + R"(], "forgeDataList": [)" + Layout("forge_stone", 3, 4) + R"(],
            "environmentDataList": [)" +
               Layout("decor_tree", 0, 2) + "," + Layout("decor_tree", 9, 9) + R"(],
            "floorDataList": [{"configID": "Floor_Stone", "ageType": 5, "position": {"x": 1, "y": 0, "z": 1}}]})";
    }
    static void RegisterPooledViews() {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
        // The registry is shared by the whole process, while the fixture is constructed anew for
        // each test. One name is enough to check, because the five are registered together.
        if (!registry.Has("PooledStationView")) {
            registry.Register<PooledStationView>("PooledStationView");
            registry.Register<PooledResourceView>("PooledResourceView");
            registry.Register<PooledGateView>("PooledGateView");
            registry.Register<PooledForgeView>("PooledForgeView");
            registry.Register<PooledEnvironmentView>("PooledEnvironmentView");
        }
    }
};

}  // namespace quarry::testing_gameplay
