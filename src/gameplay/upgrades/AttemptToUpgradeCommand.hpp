#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/runtime/IUpgradeableRuntimeVO.hpp"

namespace quarry {

/// The first step of an upgrade press: hands the entity's offer on when it buys at least one level; otherwise the
/// press ends here and nothing is bought or announced.
class AttemptToUpgradeCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IUpgradeableRuntimeVO> _upgradeableRuntimeVO;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
};

}  // namespace quarry
