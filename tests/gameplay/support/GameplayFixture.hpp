#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/platform/RandomSource.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Template.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "gameplay/support/GameplayTestContext.hpp"
#include "gameplay/support/GameplayTestRoot.hpp"
#include "model/ModelComponents.hpp"
#include "model/config/LevelResourceEntityData.hpp"
#include "model/grid/GridLevelTables.hpp"
#include "model/player/PlayerTestFixture.hpp"
#include "model/support/GridTestScene.hpp"
#include "model/support/InMemoryAssetBundle.hpp"
#include "support/ResourceFolder.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry::testing_gameplay {

constexpr float kFrame = 1.0f / 60.0f;

/// The templates of the test's Shared bundle: entities of one node and of 2 x 2 nodes, their markers as children.
inline std::map<std::string, std::string, std::less<>> TestBundleTemplates() {
    const auto marker = [](int i, int j) {
        std::ostringstream text;
        text << R"({"name": "local_node", "transform": {"position": [)" << i << ", 0, " << j
             << R"(]}, "components": [{"type": "LocalNode", "localNodeId": {"x": )" << i << R"(, "y": )" << j << "}}]}";
        return text.str();
    };
    return {
        {"entity_1x1", R"({"name": "entity_1x1", "children": [)" + marker(0, 0) + "]}"},
        {"entity_2x2", R"({"name": "entity_2x2", "children": [)" + marker(0, 0) + "," + marker(0, 1) + "," +
                           marker(1, 0) + "," + marker(1, 1) + "]}"},
    };
}

/// A game headless: the shipped configuration in a resource folder of the test's own (a test may write over an
/// asset in its constructor), the player model on the test stores, a driven clock, a seeded GUID and random
/// source bound in the context, the log captured, and a context of type TContext under the game root, bound when
/// the test sets up. Under the root a grid object at the origin; its node tables are the grid model's view and
/// hear the node-state lists as the grid view does. Entity views come from the test bundle's templates and stand
/// under the grid object; their stand-in mediators place them on the next `GridSignals.InitEntity`.
template <typename TContext = GameplayTestContext>
class GameplayFixture : public testing_player::PlayerTestFixture {
protected:
    GameplayFixture() {
        CopyShippedResources();
        if (!engine::ComponentRegistry::Shared().Has("LocalNode")) {
            ModelComponents::Register(engine::ComponentRegistry::Shared());
        }
    }

    void SetUp() override {
        rootObject = engine.GetScene().CreateGameObject("GameRoot");
        rootObject->SetActive(false);
        auto root = rootObject->template AddComponent<GameplayTestRoot<TContext>>();
        root->bindCollaborators = [this](MVCContext& made) { BindCollaborators(*made.injectionBinder); };
        rootObject->SetActive(true);
        context = std::dynamic_pointer_cast<TContext>(root->context());
        ASSERT_TRUE(context);
        Get<IPlayerModel>()->Initialize();
        gridObject = rootObject->CreateChild("Grid");
        tables = std::make_shared<GridLevelTables>(gridObject->GetTransform());
        Get<IGridModel>()->SetView(tables);
        ListenAsTheGridView();
        Get<IAssetBundleListModel>()->AddAssetBundleVO(bundle, AssetBundleType::Shared);
    }

    /// The instance the context has for T.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> Get() const {
        return context->injectionBinder->template GetInstance<T>();
    }

    /// One table per level of these sizes, the first level current.
    void InitGrid(const std::vector<Vector2Int>& sizes) { tables->Init(testing_model::MakeGridScene(sizes)); }

    /// A view of type TView from the test bundle's template, standing on the node, registered with the context.
    template <typename TView>
    std::shared_ptr<TView> MakeView(std::string_view templateName, std::string runtimeId, Vector2Int nodeId) {
        const auto found = bundle->LoadTemplate(templateName);
        if (!found) {
            throw std::invalid_argument("the test bundle has no template " + std::string(templateName));
        }
        const std::shared_ptr<engine::GameObject> object = found->Instantiate(gridObject.get());
        object->GetTransform().SetLocalPosition({static_cast<float>(nodeId.x), 0.0f, static_cast<float>(nodeId.y)});
        auto view = object->template AddComponent<TView>();
        view->SetRuntimeId(std::move(runtimeId));
        view->InitNode();
        view->Initialize();
        return view;
    }

    /// An entity as the level load makes it: a new saved record of type TRecord, a value object listed in the
    /// model, and its view from the template (registered, placed on the next `InitEntity`).
    template <typename TRecord, typename TView, typename TModel>
    std::shared_ptr<typename TModel::RuntimeType> AddEntity(TModel& model, const std::string& configId,
                                                            Vector2Int nodeId,
                                                            std::string_view templateName = "entity_1x1",
                                                            std::int32_t level = 1) {
        const auto config = model.GetConfigVO(configId);
        if (!config) {
            throw std::invalid_argument("no configuration " + configId);
        }
        LevelResourceEntityData placement;
        placement.configId = configId;
        placement.level = level;
        placement.nodeId = nodeId;
        const auto record = Get<IPlayerModel>()->template AddPlayerEntityData<TRecord>(*config, placement);
        auto runtimeVO = model.AddRuntimeData(configId, nodeId, record->runtimeId);
        auto view = MakeView<TView>(templateName, record->runtimeId, nodeId);
        view->SetConfigId(configId);
        runtimeVO->Initialize(level, *config, view, *record, 0);
        return runtimeVO;
    }

    /// Every view registered since the last dispatch goes onto its node and reports the nodes it covers.
    void InitEntities() const { Get<GridSignals>()->InitEntity.Dispatch(); }
    void RunFrame() { engine.RunFrame(kFrame); }

    /// The grid's nodes at these ids, in order; a missing one fails the test.
    [[nodiscard]] std::vector<std::shared_ptr<Node>> NodesAt(const std::vector<Vector2Int>& ids) const {
        std::vector<std::shared_ptr<Node>> nodes;
        for (Vector2Int id : ids) {
            auto node = tables->GetNode(id);
            EXPECT_TRUE(node) << "no node (" << id.x << ", " << id.y << ")";
            nodes.push_back(std::move(node));
        }
        return nodes;
    }
    [[nodiscard]] NodeState StateAt(Vector2Int id) const { return tables->GetNode(id)->state; }

    engine::CaptureLogSink log;
    support::ResourceFolder resources;
    std::shared_ptr<engine::RandomSource> random = std::make_shared<engine::RandomSource>(5);
    std::shared_ptr<testing_model::InMemoryAssetBundle> bundle =
        std::make_shared<testing_model::InMemoryAssetBundle>(TestBundleTemplates());
    std::shared_ptr<engine::GameObject> rootObject;
    std::shared_ptr<TContext> context;
    std::shared_ptr<engine::GameObject> gridObject;
    std::shared_ptr<GridLevelTables> tables;

private:
    void CopyShippedResources() const {
        const std::filesystem::path shipped = std::filesystem::path(QUARRY_SOURCE_ROOT) / "content" / "Resources";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                std::ifstream file(entry.path(), std::ios::binary);
                std::ostringstream text;
                text << file.rdbuf();
                const std::filesystem::path relative = std::filesystem::relative(entry.path(), shipped);
                resources.Write(relative.parent_path().append(relative.stem().string()).generic_string(), text.str());
            }
        }
    }
    void BindCollaborators(toolkit::InjectionBinder& binder) const {
        BindPlayerSources(binder);
        binder.Bind<engine::RandomSource>().ToValue(random);
    }
    /// The grid view's listeners on the node-state lists.
    void ListenAsTheGridView() {
        const std::shared_ptr<GridSignals> gridSignals = Get<GridSignals>();
        connections.push_back(gridSignals->SetOccupiedNodeList.AddListener(
            [tables = tables](const std::vector<std::shared_ptr<Node>>& nodes) { tables->SetOccupied(nodes); }));
        connections.push_back(gridSignals->SetAvailableNodeList.AddListener(
            [tables = tables](const std::vector<std::shared_ptr<Node>>& nodes) { tables->SetAvailable(nodes); }));
    }

    std::vector<toolkit::ScopedConnection> connections;
};

}  // namespace quarry::testing_gameplay
