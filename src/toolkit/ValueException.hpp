#pragma once

#include <cstdint>

#include "toolkit/CodedException.hpp"

namespace toolkit {

enum class ValueExceptionType : std::int32_t {
    TypeMismatch = 0,  ///< a value read as a type it does not hold
    Narrowing = 1,     ///< a number handed on as a number type that does not hold every value of its own type
};

using ValueException = CodedException<ValueExceptionType>;

}  // namespace toolkit
