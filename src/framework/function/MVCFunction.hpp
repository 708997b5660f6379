#pragma once

#include <array>
#include <span>

#include "framework/function/IMVCFunction.hpp"
#include "framework/function/MVCFunctionBody.hpp"
#include "toolkit/Value.hpp"

namespace quarry {

/// The base of every function with a result; a function implements `Execute` only and keeps no state between runs:
/// `class GetEarningPerSecondFunction : public MVCFunction<double, double> { double Execute(double seconds) override;
/// };`
template <typename TReturnType, typename... TParams>
class MVCFunction : public MVCFunctionBody, public IMVCFunction<TReturnType, TParams...> {
public:
    /// [TReturnType, TParams...].
    [[nodiscard]] std::span<const toolkit::ValueType> GetGenericArguments() const override {
        static const std::array<toolkit::ValueType, 1 + sizeof...(TParams)> types{toolkit::ValueType::Of<TReturnType>(),
                                                                                  toolkit::ValueType::Of<TParams>()...};
        return types;
    }
};

}  // namespace quarry
