#pragma once

#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "model/runtime/ResourceRuntimeVO.hpp"

namespace quarry {

/// Seconds of the level's earning that a mined rock pays: 15 x its level + 15 (level 1: 30 s).
class CalculateResourceSoftCurrencyIncomeSecondsFunction final
    : public MVCFunction<double, std::shared_ptr<ResourceRuntimeVO>> {
public:
    double Execute(std::shared_ptr<ResourceRuntimeVO> resource) override;
};

}  // namespace quarry
