#pragma once

#include <memory>

#include "engine/math/Vector3.hpp"
#include "framework/command/MVCCommand.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/ISelectedEntityModel.hpp"

namespace quarry {

/// The first step of a pointer move during a selection: a draggable selection follows the point, and the move
/// goes on only when the point reached another node, which becomes the target node. No node under the point, a
/// selection that cannot be dragged, or the same node as before ends the move here.
class DraggingSelectedEntityCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    engine::Vector3 _point;
    std::shared_ptr<ISelectedEntityModel> _selectedEntityModel;
    std::shared_ptr<IGridModel> _gridModel;
};

}  // namespace quarry
