#pragma once

#include <array>
#include <span>

#include "framework/function/IMVCVoidFunction.hpp"
#include "framework/function/MVCFunctionBody.hpp"
#include "toolkit/Value.hpp"

namespace quarry {

/// The base of every function without a result:
/// `class StopEarnableTickFunction : public MVCVoidFunction<std::shared_ptr<IEarnableEntityRuntimeVO>> { ... };`
template <typename... TParams>
class MVCVoidFunction : public MVCFunctionBody, public IMVCVoidFunction<TParams...> {
public:
    /// [TParams...]; nothing for the form without parameters.
    [[nodiscard]] std::span<const toolkit::ValueType> GetGenericArguments() const override {
        static const std::array<toolkit::ValueType, sizeof...(TParams)> types{toolkit::ValueType::Of<TParams>()...};
        return types;
    }
};

}  // namespace quarry
