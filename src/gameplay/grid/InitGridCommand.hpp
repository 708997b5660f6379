#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/lookup/ILevelListModel.hpp"

namespace quarry {

/// A step of the level load: the grid builds a node table per level of the current age scene.
class InitGridCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IGridModel> _gridModel;
    std::shared_ptr<ILevelListModel> _levelListModel;
};

}  // namespace quarry
