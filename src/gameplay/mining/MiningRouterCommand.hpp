#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/runtime/AssigneeData.hpp"

namespace quarry {

class IMVCCommandBinder;

/// Runs the drain rules of the mined entity's kind (station, rock, gate); any other kind: nothing.
class MiningRouterCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<AssigneeData> assigneeData;
    std::shared_ptr<IMVCCommandBinder> commandBinder;
};

}  // namespace quarry
