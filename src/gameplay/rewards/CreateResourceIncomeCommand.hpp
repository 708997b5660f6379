#pragma once

#include <memory>

#include "gameplay/rewards/ResourceRewardCommandBase.hpp"

namespace quarry {

class IMVCFunctionBinder;

/// The gold of a mined rock: the level's earning of 15 x its level + 15 seconds, laid on its node and stored.
/// A level that earns nothing pays 0, which is laid and stored all the same.
class CreateResourceIncomeCommand final : public ResourceRewardCommandBase {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::shared_ptr<ResourceRuntimeVO> resource) override;

private:
    std::shared_ptr<IMVCFunctionBinder> functionBinder;
};

}  // namespace quarry
