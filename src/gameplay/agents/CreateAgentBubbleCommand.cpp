/*
 * Turns a creation request into a bubble on a grid node: the node is settled first, then a pooled
 * view, then the value object given to both models. Both early exits come before the models are
 * told of the bubble, so a failed request leaves no record of one.
 */
#include "gameplay/agents/CreateAgentBubbleCommand.hpp"

#include <string>
#include <vector>

#include "gameplay/agents/GetAvailableSlotFunction.hpp"
#include "model/grid/IGridView.hpp"
#include "model/grid/Node.hpp"
#include "model/runtime/AgentBubbleRuntimeVO.hpp"
#include "model/utils/LogUtils.hpp"
#include "model/views/IAgentBubbleView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {
namespace {

constexpr std::string_view kBubblePoolKey = "agent_bubble";

std::string Text(Vector2Int nodeId) {
    return "(" + std::to_string(nodeId.x) + ", " + std::to_string(nodeId.y) + ")";
}

}  // namespace

void CreateAgentBubbleCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_agentCreationInfoContainer);
    injector.Get(_gridModel);
    injector.Get(_agentListModel);
    injector.Get(_poolListModel);
    injector.Get(_functionBinder);
    injector.Get(_guidSource);
}

void CreateAgentBubbleCommand::Execute() {
    const std::shared_ptr<Node> node = FindNode();
    if (!node) {
        return;
    }
    // Without a view the command stops here, but a slot id found by the search stays written in
    // the request.
    const auto view = _poolListModel->GetPoolItem<IAgentBubbleView>(kBubblePoolKey, AssetBundleType::Shared);
    if (!view) {
        return;
    }
    // The node is set before the view is initialized, because registering the bubble reads its
    // node id to occupy that node.
    view->SetNodeInstant(node);
    view->Initialize();
    auto bubble = std::make_shared<AgentBubbleRuntimeVO>();
    bubble->SetBubbleView(view);
    bubble->SetAgentLevel(_agentCreationInfoContainer->level);
    bubble->SetRuntimeId(_guidSource->NewGuid());
    // Both models get the same value object, by now complete with view, level and id.
    _gridModel->AddNodeEntityData({node}, bubble);
    _agentListModel->CreateAgentBubble(node, bubble);
}

std::shared_ptr<Node> CreateAgentBubbleCommand::FindNode() {
    // Held by reference so that the slot id assigned below lands in the request itself.
    std::optional<Vector2Int>& nodeId = _agentCreationInfoContainer->nodeId;
    if (!nodeId) {
        // The function has logged when there is no free slot.
        std::shared_ptr<Node> slot = _functionBinder->Run<std::shared_ptr<Node>, GetAvailableSlotFunction>();
        if (slot) {
            nodeId = slot->id;
        }
        return slot;
    }
    const std::shared_ptr<IGridView>& grid = _gridModel->View();
    std::shared_ptr<Node> node = grid ? grid->GetNode(*nodeId) : nullptr;
    if (!node) {
        LogUtils::LogError(*this, "no grid node at " + Text(*nodeId) + "; no bubble made there");
    }
    return node;
}

}  // namespace quarry
