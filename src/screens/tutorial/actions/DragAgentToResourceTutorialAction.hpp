#pragma once

#include <memory>
#include <string>

#include "model/lists/IAgentListModel.hpp"
#include "model/lists/IResourceListModel.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"
#include "model/runtime/IAssignorEntityRuntimeVO.hpp"
#include "model/signals/AssignableSignals.hpp"
#include "model/signals/GridSignals.hpp"
#include "screens/tutorial/TutorialAction.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry {

/// Teaches dragging a miner to a rock: a miner can be let go only beside the first level's hinted rock, and the
/// arrow glides from the first miner to its nearest rock every 3 s. Completes on any assignment; the canvas
/// blocker stays open for the next step.
class DragAgentToResourceTutorialAction final : public TutorialAction {
public:
    static constexpr float kHintSeconds = 3.0f;

    void Inject(toolkit::Injector& injector) override;
    [[nodiscard]] std::string Description() const override { return "DRAG MINERS TO A ROCK TO MINE IT."; }
    void OnRegister() override;
    /// The listener goes, then the normal input chains.
    void OnRemove() override;
    void Start() override;
    /// Order: its own part first (the hint ends, the arrow's animation and the mask panel come back), then the
    /// base part.
    void Completed() override;

private:
    void ShowHint();
    void OnAssigned(const std::shared_ptr<IAssignorEntityRuntimeVO>& assignor,
                    const std::shared_ptr<IAssigneeEntityRuntimeVO>& assignee);

    std::shared_ptr<IAgentListModel> agentListModel;
    std::shared_ptr<IResourceListModel> resourceListModel;
    std::shared_ptr<AssignableSignals> assignableSignals;
    std::shared_ptr<GridSignals> gridSignals;
    toolkit::ScopedConnection assignedLink;
};

}  // namespace quarry
