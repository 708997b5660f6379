#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/grid/ISelectedEntityModel.hpp"
#include "model/grid/Node.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

/// The first step of letting go: the drag target marker goes and `DragStopped` is sent; a selection that cannot be
/// dragged (a tapped bubble or reward) ends here. Then the node test and the target check: both passed, the release
/// goes on with the highlighted free node (maybe none), its highlight hidden; otherwise the selection goes back to
/// its start node. The normal release passes every node; a tutorial step's filter tests its own nodes.
class ReleaseNodeCheckCommand : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() final;

protected:
    /// The test of the node under test: the highlighted free node when there is one, else the target node.
    [[nodiscard]] virtual bool PassesNodeTest(const Node& node) const {
        static_cast<void>(node);
        return true;
    }
    /// Beyond the target node existing and being active.
    [[nodiscard]] virtual bool PassesTargetCheck(const std::shared_ptr<Node>& target) const {
        static_cast<void>(target);
        return true;
    }

private:
    [[nodiscard]] bool PassesNodeTestOf(const std::shared_ptr<Node>& highlighted) const;

    std::shared_ptr<ISelectedEntityModel> _selectedEntityModel;
    std::shared_ptr<GridSignals> _gridSignals;
    std::shared_ptr<AgentSignals> _agentSignals;
};

}  // namespace quarry
