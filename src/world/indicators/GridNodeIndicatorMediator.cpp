/*
 * Translates signals into calls on the marker view. Inject fills the pointers that OnRegister and
 * the handlers dereference, so it has to run first. Node ids are resolved to nodes through the
 * grid model, and a handler that finds no node shows nothing. Merge partners come from a bound
 * function, asked in the same way when a drag begins and when it stops. Which marker object is
 * used, and for which entity, is left to the view.
 */
#include "world/indicators/GridNodeIndicatorMediator.hpp"

#include <vector>

#include "gameplay/selection/GetMergeableEntityListFunction.hpp"
#include "gameplay/selection/MergeAgentsContainer.hpp"
#include "model/bundles/AssetBundleVO.hpp"
#include "model/grid/IGridView.hpp"
#include "model/grid/Node.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "model/views/IEntityView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void GridNodeIndicatorMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_gridSignals);
    injector.Get(_agentSignals);
    injector.Get(_levelSignals);
    injector.Get(_assetBundleSignals);
    injector.Get(_gridModel);
    injector.Get(_functionBinder);
    injector.Get(_assetBundleListModel);
    // The mediator makes this helper itself instead of getting it from the injector, so the
    // helper's own dependencies are filled here.
    highlight->Inject(injector);
}

void GridNodeIndicatorMediator::OnRegister() {
    Mediator::OnRegister();
    Listen(_gridSignals->HighlightAssigneeAvailableNode, &GridNodeIndicatorMediator::OnHighlightAssigneeAvailableNode);
    Listen(_gridSignals->DisableHighlightAssigneeAvailableNode,
           &GridNodeIndicatorMediator::OnDisableHighlightAssigneeAvailableNode);
    Listen(_gridSignals->DraggingEntityTargetNodeIndicatorChanged,
           &GridNodeIndicatorMediator::OnDraggingEntityTargetNodeIndicatorChanged);
    Listen(_gridSignals->DisableDraggingEntityTargetNodeIndicator,
           &GridNodeIndicatorMediator::OnDisableDraggingEntityTargetNodeIndicator);
    Listen(_agentSignals->DragBegin, &GridNodeIndicatorMediator::OnDragBegin);
    Listen(_agentSignals->DragStopped, &GridNodeIndicatorMediator::OnDragStopped);
    Listen(_agentSignals->Merge, &GridNodeIndicatorMediator::OnMerge);
    Listen(_agentSignals->Removed, &GridNodeIndicatorMediator::OnRemoved);
    Listen(_levelSignals->Stop, &GridNodeIndicatorMediator::OnLevelStop);
    Listen(_assetBundleSignals->AssetBundleDownloadFinished, &GridNodeIndicatorMediator::OnAssetBundleDownloadFinished);
}

void GridNodeIndicatorMediator::OnHighlightAssigneeAvailableNode(const std::string& draggedRuntimeId,
                                                                 const Vector2Int& nodeId,
                                                                 const std::shared_ptr<IEntityView>& assigneeView) {
    // The returned node is what the arrow aims at, while the marker stands on the node of
    // `nodeId`. Both are needed: when either is null the view is not called, and a marker already
    // shown stays as it was.
    const std::shared_ptr<Node> closest = highlight->Highlight(nodeId, assigneeView);
    const std::shared_ptr<Node> node = GridNode(nodeId);
    if (closest && node) {
        _view->HighlightAssigneeAvailableNode(draggedRuntimeId, *node, closest->center);
    }
}

void GridNodeIndicatorMediator::OnDisableHighlightAssigneeAvailableNode(const std::string& runtimeId) {
    highlight->Disable();
    _view->DisableHighlightAssigneeAvailableNode(runtimeId);
}

void GridNodeIndicatorMediator::OnDraggingEntityTargetNodeIndicatorChanged(const std::string& runtimeId,
                                                                           const std::shared_ptr<Node>& targetNode) {
    // A null target leaves the marker where it is; taking it away needs the disable signal, the
    // agent's removal or a level stop.
    if (targetNode) {
        _view->DraggingEntityTargetNodeIndicatorChanged(runtimeId, *targetNode);
    }
}

void GridNodeIndicatorMediator::OnDisableDraggingEntityTargetNodeIndicator(const std::string& runtimeId) {
    _view->DisableDraggingEntityTargetNodeIndicator(runtimeId);
}

template <typename Visit>
void GridNodeIndicatorMediator::ForEachMergePartner(const std::shared_ptr<IEntityRuntimeVO>& entityRuntimeVO,
                                                    Visit&& visit) {
    // A null entity, a null view and a view that is no IMergeable all end as null here, so callers
    // need no checks of their own.
    const auto mergeable =
        entityRuntimeVO ? std::dynamic_pointer_cast<IMergeable>(entityRuntimeVO->BaseView()) : nullptr;
    if (!mergeable) {
        return;
    }
    const auto partners =
        _functionBinder->Run<std::vector<std::shared_ptr<IMergeable>>, GetMergeableEntityListFunction>(mergeable);
    for (const auto& partner : partners) {
        // Markers are filed by runtime id and placed by node id, and both are read from
        // IEntityView, so a partner without that interface is passed over.
        if (const auto partnerView = std::dynamic_pointer_cast<IEntityView>(partner)) {
            visit(*partnerView);
        }
    }
}

void GridNodeIndicatorMediator::OnDragBegin(const std::shared_ptr<IEntityRuntimeVO>& entityRuntimeVO) {
    // Each marker is filed under the partner's id, not the dragged entity's. That way several
    // partners can be marked at once, although one entity holds a single marker of a kind.
    ForEachMergePartner(entityRuntimeVO, [this](const IEntityView& partner) {
        if (const std::shared_ptr<Node> node = GridNode(partner.GetNodeId())) {
            _view->HighlightMergeableIndicator(partner.GetRuntimeId(), *node);
        }
    });
}

void GridNodeIndicatorMediator::OnDragStopped(const std::shared_ptr<IEntityRuntimeVO>& entityRuntimeVO) {
    // The partner list is not kept from the beginning of the drag but computed again.
    ForEachMergePartner(entityRuntimeVO, [this](const IEntityView& partner) {
        _view->DisableMergeableIndicator(partner.GetRuntimeId());
    });
}

void GridNodeIndicatorMediator::OnMerge(const std::shared_ptr<MergeAgentsContainer>& merge) {
    const std::shared_ptr<AgentRuntimeVO> target = merge ? merge->targetAgentRuntimeVO : nullptr;
    // Null passes down the chain from merge to target to node, so one test is enough below. The
    // burst needs no disabling handler, since it returns itself to the free list.
    const std::shared_ptr<Node> node = target ? GridNode(target->NodeId()) : nullptr;
    if (node) {
        _view->PlayMergedIndicator(target->RuntimeId(), *node);
    }
}

void GridNodeIndicatorMediator::OnRemoved(const std::shared_ptr<AgentRuntimeVO>& agentRuntimeVO) {
    if (agentRuntimeVO) {
        _view->DisableAllAgentIndicators(agentRuntimeVO->RuntimeId());
    }
}

void GridNodeIndicatorMediator::OnLevelStop() {
    _view->DisableAllIndicators();
}

void GridNodeIndicatorMediator::OnAssetBundleDownloadFinished() {
    if (_view->HasEveryTemplate()) {
        return;
    }
    const std::shared_ptr<AssetBundleVO> shared = _assetBundleListModel->GetAssetBundleVO(AssetBundleType::Shared);
    GridNodeIndicatorView::TemplateList templates;
    for (const std::string_view name : GridNodeIndicatorView::kTemplateNames) {
        // A template that cannot be had is pushed as null, not skipped, because the view finds
        // templates by position: with the second name dropped, the third template would stand in
        // the second kind's slot. The null also keeps HasEveryTemplate false, so the next finished
        // download tries again.
        templates.push_back(shared ? shared->LoadAsset(name) : nullptr);
    }
    _view->Init(std::move(templates));
}

std::shared_ptr<Node> GridNodeIndicatorMediator::GridNode(Vector2Int nodeId) const {
    const std::shared_ptr<IGridView>& grid = _gridModel->View();
    // There may be no grid view; callers take null as nothing to mark.
    return grid ? grid->GetNode(nodeId) : nullptr;
}

}  // namespace quarry
