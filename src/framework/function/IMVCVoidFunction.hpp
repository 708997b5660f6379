#pragma once

#include "framework/function/IMVCFunction.hpp"

namespace quarry {

/// A function without a result, run through `IMVCFunctionBinder::Run<TFunction>(params...)`.
template <typename... TParams>
using IMVCVoidFunction = IMVCFunction<void, TParams...>;

}  // namespace quarry
