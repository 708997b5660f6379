#pragma once

#include <memory>
#include <string>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/selection/AssigneeAvailableNodeHighlight.hpp"
#include "model/Vector2Int.hpp"
#include "model/bundles/IAssetBundleListModel.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/AssetBundleSignals.hpp"
#include "model/signals/GridSignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "toolkit/Mediator.hpp"
#include "world/indicators/GridNodeIndicatorView.hpp"

namespace quarry {

/// Shows and frees the drag markers on the grid, agent and level signals, and hands the view its templates once
/// the shared bundle is there.
class GridNodeIndicatorMediator final : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override;
    void OnRegister() override;

private:
    void OnHighlightAssigneeAvailableNode(const std::string& draggedRuntimeId, const Vector2Int& nodeId,
                                          const std::shared_ptr<IEntityView>& assigneeView);
    void OnDisableHighlightAssigneeAvailableNode(const std::string& runtimeId);
    void OnDraggingEntityTargetNodeIndicatorChanged(const std::string& runtimeId,
                                                    const std::shared_ptr<Node>& targetNode);
    void OnDisableDraggingEntityTargetNodeIndicator(const std::string& runtimeId);
    void OnDragBegin(const std::shared_ptr<IEntityRuntimeVO>& entityRuntimeVO);
    void OnDragStopped(const std::shared_ptr<IEntityRuntimeVO>& entityRuntimeVO);
    void OnMerge(const std::shared_ptr<MergeAgentsContainer>& merge);
    void OnRemoved(const std::shared_ptr<AgentRuntimeVO>& agentRuntimeVO);
    void OnLevelStop();
    /// Every level load finishes a download: the templates are loaded the first time, later only while one is
    /// missing, so markers in use are never orphaned.
    void OnAssetBundleDownloadFinished();

    /// The merge partners of the dragged entity's view, each with its view; none for a view that cannot merge.
    template <typename Visit>
    void ForEachMergePartner(const std::shared_ptr<IEntityRuntimeVO>& entityRuntimeVO, Visit&& visit);
    [[nodiscard]] std::shared_ptr<Node> GridNode(Vector2Int nodeId) const;

    std::shared_ptr<GridNodeIndicatorView> _view;
    std::shared_ptr<GridSignals> _gridSignals;
    std::shared_ptr<AgentSignals> _agentSignals;
    std::shared_ptr<LevelSignals> _levelSignals;
    std::shared_ptr<AssetBundleSignals> _assetBundleSignals;
    std::shared_ptr<IGridModel> _gridModel;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<IAssetBundleListModel> _assetBundleListModel;
    std::shared_ptr<AssigneeAvailableNodeHighlight> highlight = std::make_shared<AssigneeAvailableNodeHighlight>();
};

}  // namespace quarry
