#pragma once

#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "model/runtime/IEarnableEntityRuntimeVO.hpp"

namespace quarry {

/// Seconds of one tick of an earning entity, in single precision; 0 without a tick length.
class GetEarnableTickRemainingTimeFunction final
    : public MVCFunction<float, std::shared_ptr<IEarnableEntityRuntimeVO>> {
public:
    float Execute(std::shared_ptr<IEarnableEntityRuntimeVO> earnable) override;
};

}  // namespace quarry
