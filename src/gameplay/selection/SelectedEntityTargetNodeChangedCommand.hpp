#pragma once

#include <memory>
#include <string>

#include "framework/command/MVCCommand.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/ISelectedEntityModel.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

/// The second step of a move onto a new node: shows the drag target marker on a free node or on an agent, bubble
/// or reward (hides it elsewhere), and takes what stands on the node as the target entity.
/// An inactive node ends the move; so does decoration, after which the free-node highlight is hidden.
class SelectedEntityTargetNodeChangedCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    void ShowTargetIndicator(const std::shared_ptr<Node>& node, const std::shared_ptr<IEntityRuntimeVO>& standing,
                             const std::string& selectedRuntimeId) const;

    std::shared_ptr<ISelectedEntityModel> _selectedEntityModel;
    std::shared_ptr<IGridModel> _gridModel;
    std::shared_ptr<GridSignals> _gridSignals;
};

}  // namespace quarry
