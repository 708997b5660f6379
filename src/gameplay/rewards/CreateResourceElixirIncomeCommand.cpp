/*
 * Pays the amount the rock itself carries, so unlike gold it needs no calculation from seconds of
 * earning.
 */
#include "gameplay/rewards/CreateResourceElixirIncomeCommand.hpp"

namespace quarry {

void CreateResourceElixirIncomeCommand::Execute(std::shared_ptr<ResourceRuntimeVO> resource) {
    LayReward(*resource, CurrencyType::Elixir, static_cast<double>(resource->elixirEarning));
}

}  // namespace quarry
