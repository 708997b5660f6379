#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/grid/Node.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

class IGridModel;
class IMVCFunctionBinder;
class ISelectedEntityModel;

/// A drop onto a pickup collects it, as a tap would; the drop goes on with the highlighted node either way.
/// The pickup is the entity on the drop's target node, or, when a node next to a mined entity is highlighted
/// and the agent cannot be placed on the target, the entity on the highlighted node.
class TryToAutoCollectRewardCommand final : public MVCCommand<std::shared_ptr<Node>> {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Order: collects, then releases the sequence with the highlighted node (which may be nothing).
    void Execute(std::shared_ptr<Node> highlightedNode) override;

private:
    [[nodiscard]] std::shared_ptr<IEntityRuntimeVO> CandidateOf(const std::shared_ptr<Node>& highlightedNode) const;

    std::shared_ptr<ISelectedEntityModel> selectedEntityModel;
    std::shared_ptr<IGridModel> gridModel;
    std::shared_ptr<IMVCFunctionBinder> functionBinder;
};

}  // namespace quarry
