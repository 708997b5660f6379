#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class IGridModel;
class IMiningRewardsModel;
class IPlayerModel;

/// At level load, lays the stored gold, elixir and diamond rewards on their nodes again (a diamond shows
/// nothing); chest and ads records are skipped. Nothing is written.
class CreateResourceRewardsCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    /// A stored reward whose node is not on this grid is skipped after one error line; its record stays.
    void Execute() override;

private:
    std::shared_ptr<IGridModel> gridModel;
    std::shared_ptr<IMiningRewardsModel> miningRewardsModel;
    std::shared_ptr<IPlayerModel> playerModel;
};

}  // namespace quarry
