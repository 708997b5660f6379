#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/grid/IGridModel.hpp"

namespace quarry {

/// A late step of the level load: every node of the current level takes part in play.
class EnableGridSystemCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IGridModel> _gridModel;
};

}  // namespace quarry
