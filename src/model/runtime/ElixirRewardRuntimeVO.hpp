#pragma once

#include "model/runtime/CurrencyRewardRuntimeVOBase.hpp"

namespace quarry {

/// An elixir reward lying on a node.
class ElixirRewardRuntimeVO final : public CurrencyRewardRuntimeVOBase {};

}  // namespace quarry
