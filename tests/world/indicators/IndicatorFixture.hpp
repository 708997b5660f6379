#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/resources/ComponentRegistry.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/bundles/AssetBundleListModel.hpp"
#include "model/lists/IForgeListModel.hpp"
#include "model/lists/IResourceListModel.hpp"
#include "model/lists/IStationListModel.hpp"
#include "model/signals/AssetBundleSignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "model/support/InMemoryAssetBundle.hpp"
#include "world/WorldComponents.hpp"
#include "world/indicators/GridNodeIndicatorMediator.hpp"
#include "world/indicators/GridNodeIndicatorView.hpp"
#include "world/support/WorldFixture.hpp"

namespace quarry::testing_world {

/// The marker templates as the shared bundle holds them.
inline std::map<std::string, std::string, std::less<>> MarkerTemplates() {
    return {
        {"available_mining_indicator", R"({"name": "available_mining_indicator", "components": [
            {"type": "AvailableMiningNodeIndicator", "_arrow": "Arrow"}], "children": [{"name": "Arrow"}]})"},
        {"mergeable_indicator", R"({"name": "mergeable_indicator", "components": [{"type": "MergeableIndicator"}]})"},
        {"merged_indicator", R"({"name": "merged_indicator", "components": [{"type": "MergedIndicator"}]})"},
        {"selected_entity_target_node_indicator", R"({"name": "selected_entity_target_node_indicator",
            "components": [{"type": "SelectedEntityTargetNodeIndicator"}]})"},
    };
}

/// The world fixture with the registered "Indicators" view and its mediator, the shared bundle registered with
/// the marker templates (all of them unless a test names the ones it keeps), not yet downloaded.
class IndicatorFixture : public WorldFixture {
protected:
    IndicatorFixture() {
        RegisterMarkerKinds();
        toolkit::InjectionBinder& context = *Context().injectionBinder;
        context.Bind<LevelSignals>().ToValue(levelSignals);
        context.Bind<AssetBundleSignals>().ToValue(bundleSignals);
        context.Bind<IAssetBundleListModel>().ToValue(bundles);
        // The runtime-id lookup asks every entity list; a kind without a model has no entities.
        context.Bind<IStationListModel>().ToValue(nullptr);
        context.Bind<IResourceListModel>().ToValue(nullptr);
        context.Bind<IForgeListModel>().ToValue(nullptr);
        Mediation().Bind<GridNodeIndicatorView>().To<GridNodeIndicatorMediator>();
        indicators = root->GetGameObject().CreateChild("Indicators")->AddComponent<GridNodeIndicatorView>();
    }

    void AddSharedBundle(std::map<std::string, std::string, std::less<>> templates = MarkerTemplates()) {
        bundles->AddAssetBundleVO(std::make_shared<testing_model::InMemoryAssetBundle>(std::move(templates)),
                                  AssetBundleType::Shared);
    }
    /// A listed gate whose node the grid model records, as a level load leaves it.
    PlacedGate GateOnGrid(Vector2Int nodeId) {
        PlacedGate gate = MakeGate(nodeId);
        gridModel->AddNodeEntityData({grid->GetNode(nodeId)}, gate.runtimeVO);
        return gate;
    }
    void DownloadFinished() { bundleSignals->AssetBundleDownloadFinished.Dispatch(); }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine.RunFrame(kFrame);
        }
    }

    std::shared_ptr<LevelSignals> levelSignals = std::make_shared<LevelSignals>();
    std::shared_ptr<AssetBundleSignals> bundleSignals = std::make_shared<AssetBundleSignals>();
    std::shared_ptr<AssetBundleListModel> bundles = std::make_shared<AssetBundleListModel>();
    std::shared_ptr<GridNodeIndicatorView> indicators;

private:
    /// The world's components, the marker kinds among them, as the game registers them (once per test program).
    static void RegisterMarkerKinds() {
        if (!engine::ComponentRegistry::Shared().Has("SoftCurrencyRewardView")) {
            WorldComponents::Register(engine::ComponentRegistry::Shared());
        }
    }
};

}  // namespace quarry::testing_world
