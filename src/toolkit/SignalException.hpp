#pragma once

#include <cstdint>

#include "toolkit/CodedException.hpp"

namespace toolkit {

enum class SignalExceptionType : std::int32_t {
    TypeMappedTwice = 0,  ///< the signal has one argument type twice, so its values cannot be told apart
    NoUnusedValue = 1,    ///< no remaining value can be assigned to an argument type
    NullValue = 2,        ///< a value among the signal's arguments is null
};

using SignalException = CodedException<SignalExceptionType>;

}  // namespace toolkit
