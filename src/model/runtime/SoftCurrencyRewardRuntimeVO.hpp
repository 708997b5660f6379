#pragma once

#include "model/runtime/CurrencyRewardRuntimeVOBase.hpp"

namespace quarry {

/// A gold reward lying on a node.
class SoftCurrencyRewardRuntimeVO final : public CurrencyRewardRuntimeVOBase {};

}  // namespace quarry
