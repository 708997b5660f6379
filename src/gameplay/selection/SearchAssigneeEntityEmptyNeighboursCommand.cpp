/*
 * Picks the free node beside an assignee that lies nearest the dragged view and announces it
 * through the grid signals. The sequence is ended with Fail on both paths, so Fail here means that
 * the move is finished, not that something went wrong.
 */
#include "gameplay/selection/SearchAssigneeEntityEmptyNeighboursCommand.hpp"

#include <limits>
#include <vector>

#include "engine/math/Vector3.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/grid/GetEmptyNodeListByEntityFunction.hpp"
#include "model/grid/Node.hpp"
#include "model/views/IEntityView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {
namespace {

/// The first of the nodes whose centre lies nearest the point.
std::shared_ptr<Node> Nearest(const std::vector<std::shared_ptr<Node>>& nodes, engine::Vector3 point) {
    std::shared_ptr<Node> nearest;
    // Starting at infinity lets the first node with a finite distance win; an empty list would
    // return null, which Execute rules out beforehand.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const std::shared_ptr<Node>& node : nodes) {
        const float distance = engine::Vector3::Distance(node->center, point);
        // The strict comparison keeps the earlier node on a tie: distances 2.0, 1.5 and 1.5 give
        // the second node.
        if (distance < nearestDistance) {
            nearest = node;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace

void SearchAssigneeEntityEmptyNeighboursCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_functionBinder);
    injector.Get(_gridSignals);
}

void SearchAssigneeEntityEmptyNeighboursCommand::Execute(std::shared_ptr<IEntityRuntimeVO> selected,
                                                         std::shared_ptr<IAssigneeEntityRuntimeVO> assignee) {
    Retain();
    const auto freeNodes = _functionBinder->Run<std::vector<std::shared_ptr<Node>>, GetEmptyNodeListByEntityFunction>(
        std::static_pointer_cast<IEntityRuntimeVO>(assignee));
    const std::shared_ptr<IEntityView> selectedView = selected->BaseView();
    // Without a view there is no position to measure from, so this case is handled like having no
    // free node. Dispatching the disable signal keeps a highlight from an earlier move from
    // staying behind.
    if (freeNodes.empty() || !selectedView) {
        _gridSignals->DisableHighlightAssigneeAvailableNode.Dispatch(selected->RuntimeId());
        Fail();
        return;
    }
    const std::shared_ptr<Node> nearest = Nearest(freeNodes, selectedView->transform().Position());
    // The assignee's view goes along so that the listener can find the covered node the marker's
    // arrow points to.
    _gridSignals->HighlightAssigneeAvailableNode.Dispatch(selected->RuntimeId(), nearest->id, assignee->BaseView());
    _gridSignals->DisableDraggingEntityTargetNodeIndicator.Dispatch(selected->RuntimeId());
    Fail();
}

}  // namespace quarry
