#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/Vector2Int.hpp"
#include "model/grid/IGridModel.hpp"

namespace quarry {

/// Drops the occupancy record covering the node; node states stay as they are.
class RemoveEntityNodeDataCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    Vector2Int _nodeId;
    std::shared_ptr<IGridModel> _gridModel;
};

}  // namespace quarry
