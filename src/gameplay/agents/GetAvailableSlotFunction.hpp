#pragma once

#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/Node.hpp"

namespace quarry {

/// The current level's first free agent slot, in the level's slot order; nothing, after the error line
/// "NO_AVAILABLE_SLOT => ", when every slot is taken.
class GetAvailableSlotFunction final : public MVCFunction<std::shared_ptr<Node>> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::shared_ptr<Node> Execute() override;

private:
    std::shared_ptr<IGridModel> _gridModel;
};

}  // namespace quarry
