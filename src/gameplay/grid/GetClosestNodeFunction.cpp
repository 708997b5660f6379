/*
 * Searches the nodes in an entity's occupancy record for the one nearest a given node, in a single
 * pass over the distances between centres.
 */
#include "gameplay/grid/GetClosestNodeFunction.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void GetClosestNodeFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(_gridModel);
}

std::shared_ptr<Node> GetClosestNodeFunction::Execute(std::shared_ptr<IEntityRuntimeVO> runtimeVO,
                                                      std::shared_ptr<Node> centerNode) {
    const std::shared_ptr<NodeEntityData> record = _gridModel->GetNodeEntityData(runtimeVO);
    if (!record || !centerNode) {
        return nullptr;
    }
    std::shared_ptr<Node> closest;
    // This start value is not compared with anything: while closest is null, the first node is
    // taken whatever its distance.
    float closestDistance = 0.0f;
    for (const std::shared_ptr<Node>& node : record->GetNodeList()) {
        // For distances 3, 1, 1 the second node replaces the first and the third changes nothing.
        const float distance = engine::Vector3::Distance(node->center, centerNode->center);
        // Strictly nearer only, so the first of equally near nodes stays.
        if (!closest || distance < closestDistance) {
            closest = node;
            closestDistance = distance;
        }
    }
    return closest;
}

}  // namespace quarry
