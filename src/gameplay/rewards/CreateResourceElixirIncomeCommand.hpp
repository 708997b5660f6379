#pragma once

#include <memory>

#include "gameplay/rewards/ResourceRewardCommandBase.hpp"

namespace quarry {

/// The elixir of a mined rock: its level layout's elixir earning, laid on its node and stored.
class CreateResourceElixirIncomeCommand final : public ResourceRewardCommandBase {
public:
    void Execute(std::shared_ptr<ResourceRuntimeVO> resource) override;
};

}  // namespace quarry
