#pragma once

#include "framework/command/IMVCCommandBody.hpp"

namespace quarry {

/// A function with a result, run through `IMVCFunctionBinder::Run<TReturnType, TFunction>(params...)`, or without
/// one (`IMVCVoidFunction`), run through `Run<TFunction>(params...)`.
template <typename TReturnType, typename... TParams>
class IMVCFunction : public virtual IMVCCommandBody {
    static_assert(sizeof...(TParams) <= 4, "a function's Execute takes at most four parameters");

public:
    using FunctionInterface = IMVCFunction;
    using ReturnType = TReturnType;

    virtual TReturnType Execute(TParams... params) = 0;
};

}  // namespace quarry
