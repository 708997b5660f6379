#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/lists/MiningDataContainer.hpp"

namespace quarry {

class IMVCCommandBinder;

/// Runs the completion of the mined-out entity's kind (station, rock, gate); any other kind: nothing.
class MiningCompletedRoutingCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<MiningDataContainer> miningData;
    std::shared_ptr<IMVCCommandBinder> commandBinder;
};

}  // namespace quarry
