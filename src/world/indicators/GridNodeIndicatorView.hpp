#pragma once

#include <array>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Vector3.hpp"
#include "framework/mediation/MVCView.hpp"
#include "model/ModelFwd.hpp"
#include "world/indicators/AvailableMiningNodeIndicator.hpp"
#include "world/indicators/MergeableIndicator.hpp"
#include "world/indicators/MergedIndicator.hpp"
#include "world/indicators/SelectedEntityTargetNodeIndicator.hpp"

namespace engine {
class Template;
}  // namespace engine

namespace quarry {

/// The drag markers of the grid: per entity at most one marker of each kind in use, the others kept on a free
/// list and reused. Registers with its context by itself.
/// Warning: markers are made from templates of the shared bundle; a kind whose template is missing shows nothing
/// (one error line per kind until the next `Init`).
class GridNodeIndicatorView final : public MVCView {
public:
    /// The marker templates in this order; a missing one is null.
    static constexpr std::array<std::string_view, 4> kTemplateNames = {"available_mining_indicator",
                                                                       "mergeable_indicator", "merged_indicator",
                                                                       "selected_entity_target_node_indicator"};
    using TemplateList = std::vector<std::shared_ptr<const engine::Template>>;

    /// Takes the templates; markers made before stay where they are, in use or free.
    void Init(TemplateList templates);
    /// Whether every kind has its template.
    [[nodiscard]] bool HasEveryTemplate() const;

    /// The entity's marker of exactly that kind as it is, else a free one, else a new one, initialised for the
    /// entity; nothing without a template.
    template <typename TIndicator>
    std::shared_ptr<TIndicator> GetNodeIndicator(const std::string& entityRuntimeId) {
        return std::static_pointer_cast<TIndicator>(GetNodeIndicator(entityRuntimeId, typeid(TIndicator)));
    }
    /// Hides the marker and puts it on the free list, when its `Clear` allows.
    void SendIndicatorToPool(const std::shared_ptr<NodeIndicatorBase>& indicator);

    void HighlightAssigneeAvailableNode(const std::string& entityRuntimeId, const Node& centerNode,
                                        engine::Vector3 targetPosition);
    void DisableHighlightAssigneeAvailableNode(const std::string& entityRuntimeId);
    void HighlightMergeableIndicator(const std::string& entityRuntimeId, const Node& centerNode);
    void DisableMergeableIndicator(const std::string& entityRuntimeId);
    /// The burst frees itself once it has run.
    void PlayMergedIndicator(const std::string& entityRuntimeId, const Node& centerNode);
    void DraggingEntityTargetNodeIndicatorChanged(const std::string& runtimeId, const Node& targetNode);
    void DisableDraggingEntityTargetNodeIndicator(const std::string& runtimeId);
    /// Frees every marker of the entity (a burst still running stays).
    void DisableAllAgentIndicators(const std::string& agentRuntimeId);
    void DisableAllIndicators();

    [[nodiscard]] const std::vector<std::shared_ptr<NodeIndicatorBase>>& PoolList() const { return _poolList; }
    /// The entity's markers in use; empty for an entity without any.
    [[nodiscard]] std::vector<std::shared_ptr<NodeIndicatorBase>> ActiveIndicators(
        const std::string& entityRuntimeId) const;

private:
    using IndicatorList = std::vector<std::shared_ptr<NodeIndicatorBase>>;

    std::shared_ptr<NodeIndicatorBase> GetNodeIndicator(const std::string& entityRuntimeId, std::type_index kind);
    std::shared_ptr<NodeIndicatorBase> TakeFree(std::type_index kind);
    std::shared_ptr<NodeIndicatorBase> MakeNew(std::type_index kind);
    template <typename TIndicator>
    void Disable(const std::string& entityRuntimeId) {
        SendIndicatorToPool(GetNodeIndicator<TIndicator>(entityRuntimeId));
    }

    TemplateList _indicatorsPrefabList;
    IndicatorList _poolList;
    std::unordered_map<std::string, IndicatorList> _activeIndicatorsDic;
    std::unordered_set<std::type_index> reportedMissing;
};

}  // namespace quarry
