#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/runtime/AssigneeData.hpp"

namespace quarry {

/// Recomputes the mining power of the entity through the power sum of its kind; other kinds: nothing.
class UpdateMiningPowerRoutingCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<AssigneeData> _assigneeData;
};

}  // namespace quarry
