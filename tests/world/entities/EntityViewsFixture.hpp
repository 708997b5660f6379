#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "gameplay/characters/StationCharacter.hpp"
#include "gameplay/characters/StationCharacterTool.hpp"
#include "gameplay/support/GameplayFixture.hpp"
#include "gameplay/support/LevelTestContext.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/config/LevelResourceEntityData.hpp"
#include "model/lookup/LevelListModel.hpp"
#include "model/records/PlayerStationData.hpp"
#include "world/WorldComponents.hpp"
#include "world/entities/CageResourceMediator.hpp"
#include "world/entities/CageResourceView.hpp"
#include "world/entities/EnvironmentMediator.hpp"
#include "world/entities/EnvironmentView.hpp"
#include "world/entities/ForgeMediator.hpp"
#include "world/entities/ForgeView.hpp"
#include "world/entities/GateMediator.hpp"
#include "world/entities/GateView.hpp"
#include "world/entities/ResourceMediator.hpp"
#include "world/entities/ResourceView.hpp"
#include "world/entities/StationMediator.hpp"
#include "world/entities/StationView.hpp"

namespace quarry::testing_world {

/// The level rows of the gameplay tests with the world's station, rock, cage, decor, gate and forge rows bound
/// as the game binds them.
class EntityViewsTestContext : public testing_gameplay::LevelTestContext {
protected:
    void BindViewMediators() override {
        LevelTestContext::BindViewMediators();
        mediationBinder->Bind<StationView>().To<StationMediator>();
        mediationBinder->Bind<ResourceView>().To<ResourceMediator>();
        mediationBinder->Bind<CageResourceView>().To<CageResourceMediator>();
        mediationBinder->Bind<EnvironmentView>().To<EnvironmentMediator>();
        mediationBinder->Bind<GateView>().To<GateMediator>();
        mediationBinder->Bind<ForgeView>().To<ForgeMediator>();
    }
};

/// A 6 x 6 stone-age level 0 with a workshop at (0, 2), a rock at (1, 2), a cage of level 2 at (2, 2), the forge
/// at (3, 2), a two-node gate at (0, 4) and a decor tree at (5, 5); its views come from small templates of the
/// stone-age bundle, the worker figures from the managers bundle and the caged miner from the shared one.
class EntityViewsFixture : public testing_gameplay::GameplayFixture<EntityViewsTestContext> {
protected:
    static constexpr Vector2Int kStationNode{0, 2};
    static constexpr Vector2Int kCageNode{2, 2};

    EntityViewsFixture() {
        resources.Write(LevelListModel::kDataPath,
                        std::string(R"({"list": [{"ageType": 5, "levelList": [)") + LevelZero() + "]}]}");
        resources.Write(ConfigDataSet::kEnvironmentDataPath,
                        R"({"dict": [{"configId": "decor_tree", "name": "Decor Tree", "ageType": 5}]})");
        bundle = std::make_shared<testing_model::InMemoryAssetBundle>(SharedTemplates());
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
        if (!registry.Has("StationView")) {
            WorldComponents::Register(registry);
        }
    }

    void SetUp() override {
        GameplayFixture::SetUp();
        Get<IAssetBundleListModel>()->AddAssetBundleVO(stoneAge, AssetBundleType::StoneAge);
        Get<IAssetBundleListModel>()->AddAssetBundleVO(managers, AssetBundleType::Managers);
        Get<ILevelListModel>()->SetCurrentLevelSceneVO(0);
        const auto scene = Get<ILevelListModel>()->GetCurrentLevelSceneVO();
        ASSERT_TRUE(scene);
        tables->Init(scene);
    }

    /// The level's entities as the load places them, and `InitEntity` once.
    void Load() const { Get<LevelSignals>()->Load.Dispatch(); }
    /// The level's teardown: records cleared, every view back to its pool, the lists emptied.
    /// As the completion finds it, the index already advanced past level 0; put back for the next load.
    void TearDownLevel() const {
        Get<IPlayerModel>()->SetGameLevelIndex(1);
        Get<LevelSignals>()->Completed.Dispatch();
        Get<IPlayerModel>()->SetGameLevelIndex(0);
    }

    /// Saves the workshop's record ahead of the load as mined out, with the card id (none when empty).
    void SaveMinedStation(const std::string& cardConfigId) const {
        const auto config = Get<IStationListModel>()->GetConfigVO("station_production_common");
        ASSERT_TRUE(config);
        LevelResourceEntityData placement;
        placement.configId = config->configId;
        placement.nodeId = kStationNode;
        placement.level = 1;
        const auto record = Get<IPlayerModel>()->AddPlayerEntityData<PlayerStationData>(*config, placement);
        record->SetCurrentHealth(0.0);
        record->SetCardConfigId(cardConfigId);
    }

    [[nodiscard]] std::shared_ptr<StationRuntimeVO> Station() const {
        return Get<IStationListModel>()->GetRuntimeData(kStationNode);
    }
    [[nodiscard]] std::shared_ptr<StationView> StationViewOf(const std::shared_ptr<StationRuntimeVO>& station) const {
        return station ? std::dynamic_pointer_cast<StationView>(station->BaseView()) : nullptr;
    }
    [[nodiscard]] std::shared_ptr<StationView> LoadedStationView() const { return StationViewOf(Station()); }

    /// A figure asked for through the game's function, as the station's mediator asks.
    [[nodiscard]] std::shared_ptr<StationCharacter> CreateFigure(const std::string& cardConfigId, ToolType left,
                                                                 ToolType right) const;

    /// The scene object of the entity's view.
    [[nodiscard]] static engine::GameObject& ObjectOf(const IEntityRuntimeVO& entity) {
        return dynamic_cast<engine::Component&>(*entity.BaseView()).GetGameObject();
    }
    /// Handed back to its pool: hidden, under the pool's object of its bundle type.
    [[nodiscard]] static bool IsFree(const engine::GameObject& item) {
        return !item.IsActiveSelf() && item.GetParent() && item.GetParent()->GetParent() &&
               item.GetParent()->GetParent()->GetName() == "PoolList";
    }

    /// Lines at error level whose text contains the words.
    [[nodiscard]] int ErrorLinesWith(const std::string& words) const {
        int count = 0;
        for (const engine::LogEntry& entry : log.Entries()) {
            count += entry.level == engine::LogLevel::Error && entry.Line().find(words) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    /// A figure of the managers bundle: a body with two hands and an animator whose work triggers enter looping
    /// swings, back to Idle at none.
    static std::string Figure(const std::string& name);
    static std::string Tool(const std::string& name, ToolType type);
    static std::map<std::string, std::string, std::less<>> StoneAgeTemplates();
    static std::map<std::string, std::string, std::less<>> ManagerTemplates();
    static std::map<std::string, std::string, std::less<>> SharedTemplates();

    std::shared_ptr<testing_model::InMemoryAssetBundle> stoneAge =
        std::make_shared<testing_model::InMemoryAssetBundle>(StoneAgeTemplates());
    std::shared_ptr<testing_model::InMemoryAssetBundle> managers =
        std::make_shared<testing_model::InMemoryAssetBundle>(ManagerTemplates());

private:
    static std::string Layout(const std::string& configId, Vector2Int nodeId, int level = 1) {
        return R"({"configId": ")" + configId + R"(", "level": )" + std::to_string(level) + R"(, "nodeId": {"x": )" +
               std::to_string(nodeId.x) + R"(, "y": )" + std::to_string(nodeId.y) +
               R"(}, "localEuler": {"x": 0, "y": 0, "z": 0}, "scale": {"x": 1, "y": 1, "z": 1},
               "elixirEarning": 0, "diamondEarning": 0, "chestReward": null})";
    }
    static std::string LevelZero() {
        return R"({"level": 0, "gridSize": {"x": 6, "y": 6},
            "agentCreationSlotDataList": [{"nodeId": {"x": 0, "y": 0}, "nodeState": 0}],
            "stationDataList": [)" +
               Layout("station_production_common", kStationNode) + R"(], "resourceDataList": [)" +
               Layout("rock_normal_stone", {1, 2}) + "," + Layout("rock_cage_stone", kCageNode, 2) +
               R"(], "gateDataList": [)" + Layout("gate_stone", {0, 4}) + R"(], "forgeDataList": [)" +
               Layout("forge_stone", {3, 2}) + R"(], "environmentDataList": [)" + Layout("decor_tree", {5, 5}) +
               R"(], "floorDataList": []})";
    }
};

}  // namespace quarry::testing_world
