#pragma once

#include <cstdint>
#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class IMiningRewardsModel;

/// At the end of a level every pickup goes back to its pool; the completed level's number is handed on.
class SendAllMiningRewardsToPoolCommand final : public MVCCommand<std::int32_t> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::int32_t completedLevelIndex) override;

private:
    std::shared_ptr<IMiningRewardsModel> miningRewardsModel;
};

}  // namespace quarry
