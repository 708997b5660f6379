#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/resources/ComponentRegistry.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/bundles/AssetBundleListModel.hpp"
#include "model/lists/ForgeListModel.hpp"
#include "model/lists/ResourceListModel.hpp"
#include "model/lists/StationListModel.hpp"
#include "model/signals/AssetBundleSignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "model/support/InMemoryAssetBundle.hpp"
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
        // The runtime-id lookup asks every entity list; kinds without entities here get empty lists.
        context.Bind<IStationListModel>().ToValue(Make<StationListModel>());
        context.Bind<IResourceListModel>().ToValue(Make<ResourceListModel>());
        context.Bind<IForgeListModel>().ToValue(Make<ForgeListModel>());
        Mediation().Bind<GridNodeIndicatorView>().To<GridNodeIndicatorMediator>();
        indicators = root->GetGameObject().CreateChild("Indicators")->AddComponent<GridNodeIndicatorView>();
    }

    void AddSharedBundle(std::map<std::string, std::string, std::less<>> templates = MarkerTemplates()) {
        bundles->AddAssetBundleVO(std::make_shared<testing_model::InMemoryAssetBundle>(std::move(templates)),
                                  AssetBundleType::Shared);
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
    static void RegisterMarkerKinds() {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
        if (!registry.Has("MergeableIndicator")) {
            registry.Register<AvailableMiningNodeIndicator>("AvailableMiningNodeIndicator");
            registry.Register<MergeableIndicator>("MergeableIndicator");
            registry.Register<MergedIndicator>("MergedIndicator");
            registry.Register<SelectedEntityTargetNodeIndicator>("SelectedEntityTargetNodeIndicator");
        }
    }
};

}  // namespace quarry::testing_world
