/*
 * Builds a small level whose info canvases run with their real views and mediators while the
 * entities stand on fake views. The context adds the mediator bindings and the rewards model, and
 * the fixture instantiates the canvases from one template once the grid is there. An entity is
 * listed, given its view and then announced through a signal, after which the canvases attach
 * their own elements. The remaining helpers find an element and compare its place with the
 * camera's projection of a world point. Tear-down completes the level before the context goes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/camera/Camera.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Template.hpp"
#include "engine/ui/RectTransform.hpp"
#include "gameplay/support/GameplayFixture.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/lists/MiningRewardsModel.hpp"
#include "model/records/PlayerAgentData.hpp"
#include "model/records/PlayerForgeData.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "model/records/PlayerStationData.hpp"
#include "world/WorldComponents.hpp"
#include "world/info/AgentsInfoCanvasMediator.hpp"
#include "world/info/GatesInfoCanvasMediator.hpp"
#include "world/info/ResourcesInfoCanvasMediator.hpp"
#include "world/panels/ForgeEntityInfoUIMediator.hpp"
#include "world/panels/ForgesInfoCanvasMediator.hpp"
#include "world/panels/StationEntityInfoMediator.hpp"
#include "world/panels/StationsInfoCanvasMediator.hpp"

namespace quarry::testing_world {

/// The gameplay context with the five info canvases' and the two panels' mediators bound as the game binds them.
class InfoCanvasContext : public testing_gameplay::GameplayTestContext {
protected:
    // The base binds its models first; the rewards model is added to them, so tests resolve it by
    // its interface like the others.
    void BindModels() override {
        GameplayTestContext::BindModels();
        Share<IMiningRewardsModel, MiningRewardsModel>();
    }
    // The bindings have to stand before SetUp instantiates the canvases, since a view gets its
    // mediator when it registers. The last two pairs serve the panels that are made per forge and
    // per station, not the canvases.
    void BindViewMediators() override {
        GameplayTestContext::BindViewMediators();
        mediationBinder->Bind<AgentsInfoCanvasView>().To<AgentsInfoCanvasMediator>();
        mediationBinder->Bind<StationsInfoCanvasView>().To<StationsInfoCanvasMediator>();
        mediationBinder->Bind<ResourcesInfoCanvasView>().To<ResourcesInfoCanvasMediator>();
        mediationBinder->Bind<GatesInfoCanvasView>().To<GatesInfoCanvasMediator>();
        mediationBinder->Bind<ForgesInfoCanvasView>().To<ForgesInfoCanvasMediator>();
        mediationBinder->Bind<ForgeEntityInfoUIView>().To<ForgeEntityInfoUIMediator>();
        mediationBinder->Bind<StationEntityInfoUIView>().To<StationEntityInfoMediator>();
    }
};

/// The canvases as the game scene has them, beside the game's main camera, with the shipped element templates.
inline constexpr const char* kCanvasesTemplate = R"({"name": "Canvases", "children": [
    {"name": "Main Camera", "transform": {"position": [2.5, 15.3209, -8.8558], "rotation": [50, 0, 0]},
     "components": [{"type": "Camera", "orthographicSize": 8}]},
    {"name": "ResourcesInfoCanvas", "components": [{"type": "Canvas"}, {"type": "ResourcesInfoCanvasView",
     "_canvasCamera": "../Main Camera", "_uiPrefab": "World/InfoElements/AssigneeProgress",
     "_rewardUIPrefab": "World/InfoElements/RewardLabel"}]},
    {"name": "GatesInfoCanvas", "components": [{"type": "Canvas"}, {"type": "GatesInfoCanvasView",
     "_canvasCamera": "../Main Camera", "_uiPrefab": "World/InfoElements/AssigneeProgress"}]},
    {"name": "StationsInfoCanvas", "components": [{"type": "Canvas"}, {"type": "StationsInfoCanvasView",
     "_canvasCamera": "../Main Camera", "_uiPrefab": "World/InfoElements/StationPanel"}]},
    {"name": "ForgesInfoCanvas", "components": [{"type": "Canvas"}, {"type": "ForgesInfoCanvasView",
     "_canvasCamera": "../Main Camera", "_uiPrefab": "World/InfoElements/ForgePanel"}]},
    {"name": "AgentsInfoCanvas", "components": [{"type": "Canvas"}, {"type": "AgentsInfoCanvasView",
     "_canvasCamera": "../Main Camera", "_uiPrefab": "World/InfoElements/AgentLevelLabel"}]}]})";

/// A 6 x 4 level with the five canvases under the game root, each registered with its mediator. Entities come as
/// the level load makes them (fake views standing on their nodes) and are attached by `AddEntityToCanvas`, as
/// their mediators do. A Food station ("station_food") is added to the shipped stations.
class InfoCanvasFixture : public testing_gameplay::GameplayFixture<InfoCanvasContext> {
protected:
    // The component registry is shared by the whole test program, so the presence of "GridView"
    // stands for the full set and keeps a later test from registering it again. The Food station
    // is written here, ahead of SetUp, so that anything reading the station data during set-up
    // finds it.
    InfoCanvasFixture() {
        if (!engine::ComponentRegistry::Shared().Has("GridView")) {
            WorldComponents::Register(engine::ComponentRegistry::Shared());
        }
        AddFoodStation();
    }

    void SetUp() override {
        // The base set-up comes first because the grid and the canvases both need what it creates,
        // such as rootObject.
        GameplayFixture::SetUp();
        InitGrid({{6, 4}});
        const auto canvases = engine::Template::Parse(kCanvasesTemplate, "test canvases");
        // Camera and canvases come from one template because each canvas names its camera by the
        // relative path "../Main Camera", which resolves only between siblings.
        canvasesObject = canvases->Instantiate(rootObject.get());
        camera = canvasesObject->FindChild("Main Camera")->GetComponent<engine::Camera>();
        agentsCanvas = Canvas<AgentsInfoCanvasView>("AgentsInfoCanvas");
        stationsCanvas = Canvas<StationsInfoCanvasView>("StationsInfoCanvas");
        resourcesCanvas = Canvas<ResourcesInfoCanvasView>("ResourcesInfoCanvas");
        gatesCanvas = Canvas<GatesInfoCanvasView>("GatesInfoCanvas");
        forgesCanvas = Canvas<ForgesInfoCanvasView>("ForgesInfoCanvas");
    }

    // Completing the level lets the canvases free their elements while signals and mediators still
    // exist. One frame then runs so that work waiting for the next update finishes before the base
    // takes the context down.
    void TearDown() override {
        Get<LevelSignals>()->Completed.Dispatch();
        RunFrame();
        GameplayFixture::TearDown();
    }

    // Finds a canvas by its object name and view type. The name must be that of a child of
    // "Canvases", as the result of FindChild is used without a check.
    template <typename TCanvas>
    [[nodiscard]] std::shared_ptr<TCanvas> Canvas(const std::string& name) const {
        return canvasesObject->FindChild(name)->GetComponent<TCanvas>();
    }

    // --- Entities, attached to their canvases ---
    std::shared_ptr<StationRuntimeVO> AddStation(Vector2Int nodeId, bool mined,
                                                 const std::string& configId = "station_production_common") {
        // AddEntity lists the record and puts a fake view on the node. Attaching comes last
        // because the element is placed from the view's position.
        auto station = AddEntity<PlayerStationData, testing_gameplay::FakeStationView>(*Get<IStationListModel>(),
                                                                                       configId, nodeId);
        // Zero health is what makes a station count as mined. It is set before Attach, so the
        // panel meets the station in that state from the start and needs no MiningCompleted signal
        // to open.
        if (mined) {
            station->SetCurrentHealth(0.0);
        }
        Attach(station);
        return station;
    }
    std::shared_ptr<ForgeRuntimeVO> AddForge(Vector2Int nodeId) {
        auto forge =
            AddEntity<PlayerForgeData, testing_gameplay::FakeForgeView>(*Get<IForgeListModel>(), "forge_stone", nodeId);
        Attach(forge);
        return forge;
    }
    // The config id also selects the other entities of the rock kind, for example
    // "rock_cage_stone", which lands on the same canvas.
    std::shared_ptr<ResourceRuntimeVO> AddRock(Vector2Int nodeId, const std::string& configId = "rock_normal_stone") {
        auto rock = AddEntity<PlayerResourceData, testing_gameplay::FakeResourceView>(*Get<IResourceListModel>(),
                                                                                      configId, nodeId);
        Attach(rock);
        return rock;
    }
    std::shared_ptr<GateRuntimeVO> AddGate(Vector2Int nodeId) {
        auto gate =
            AddEntity<PlayerGateData, testing_gameplay::FakeGateView>(*Get<IGateListModel>(), "gate_stone", nodeId);
        Attach(gate);
        return gate;
    }
    std::shared_ptr<AgentRuntimeVO> AddAgent(Vector2Int nodeId) {
        auto agent = AddEntity<PlayerAgentData, testing_gameplay::FakeAgentView>(*Get<IAgentListModel>(),
                                                                                 "agent_level_1", nodeId);
        Attach(agent);
        return agent;
    }
    // One signal reaches all the canvases and each takes only its own kind, so the caller names no
    // canvas. Sending the same entity twice keeps its first element.
    void Attach(const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) const {
        Get<EntityInfoUISignals>()->AddEntityToCanvas.Dispatch(runtimeVO);
    }

    // Despite its name, GetEntityUIPrefab returns the live element attached to this entity, not
    // the template. The result is null when the entity has none, for instance after its element
    // was freed.
    [[nodiscard]] std::shared_ptr<StationEntityInfoUIView> PanelOf(const std::shared_ptr<StationRuntimeVO>& s) const {
        return stationsCanvas->GetEntityUIPrefab(s);
    }
    [[nodiscard]] std::shared_ptr<ForgeEntityInfoUIView> PanelOf(const std::shared_ptr<ForgeRuntimeVO>& f) const {
        return forgesCanvas->GetEntityUIPrefab(f);
    }

    /// The screen point, in canvas units, where an element over this world point stands.
    [[nodiscard]] engine::Vector2 ScreenPointOf(engine::Vector3 world) const {
        // The depth in z is dropped; x and y can be compared directly with an element's anchored
        // position from PlaceOf.
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // The element must have a RectTransform, which is read without a check.
    [[nodiscard]] static engine::Vector2 PlaceOf(engine::GameObject& element) {
        return element.GetComponent<engine::RectTransform>()->AnchoredPosition();
    }
    // A missing part counts as hidden. Only the object's own flag is read, so a part can count as
    // shown while a parent is switched off.
    [[nodiscard]] static bool IsShown(const engine::Component* part) {
        return part != nullptr && part->GetGameObject().IsActiveSelf();
    }

    // SetUp fills these, so they are null in a constructor.
    std::shared_ptr<engine::GameObject> canvasesObject;
    std::shared_ptr<engine::Camera> camera;
    std::shared_ptr<AgentsInfoCanvasView> agentsCanvas;
    std::shared_ptr<StationsInfoCanvasView> stationsCanvas;
    std::shared_ptr<ResourcesInfoCanvasView> resourcesCanvas;
    std::shared_ptr<GatesInfoCanvasView> gatesCanvas;
    std::shared_ptr<ForgesInfoCanvasView> forgesCanvas;

private:
    // Extends the shipped station data instead of replacing it: the whole document is parsed, one
    // entry is appended and everything is written back under the same path, so the shipped
    // stations stay available to the tests.
    void AddFoodStation() {
        auto stations = nlohmann::json::parse(*engine::Resources::Load(ConfigDataSet::kStationDataPath));
        // The list of string-keyed pairs becomes a single JSON object, appended as one entry of
        // the "dict" array.
        stations["dict"].push_back({{"configId", "station_food"},
                                    {"name", "Kitchen"},
                                    {"ageType", 5},
                                    {"StationType", 15},
                                    {"CardType", 0},
                                    {"EarningValue", 2.0},
                                    {"PriceValue", 10.0},
                                    {"DurationValue", 3.0}});
        resources.Write(ConfigDataSet::kStationDataPath, stations.dump());
    }
};

}  // namespace quarry::testing_world
