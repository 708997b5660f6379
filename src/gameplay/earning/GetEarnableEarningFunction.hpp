#pragma once

#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "model/runtime/IEarnableEntityRuntimeVO.hpp"

namespace quarry {

class IMVCFunctionBinder;

/// The gold of one tick: card x (level x (bar x earning)), multiplied in that grouping. An entity without an
/// earning, or of a kind no list model earns for, earns 0.
class GetEarnableEarningFunction final : public MVCFunction<double, std::shared_ptr<IEarnableEntityRuntimeVO>> {
public:
    void Inject(toolkit::Injector& injector) override;
    double Execute(std::shared_ptr<IEarnableEntityRuntimeVO> earnable) override;

private:
    [[nodiscard]] double CardMultiplierOf(const IEarnableEntityRuntimeVO& earnable) const;

    std::shared_ptr<IMVCFunctionBinder> functionBinder;
};

}  // namespace quarry
