#pragma once

#include <cstdint>

#include "toolkit/CodedException.hpp"

namespace toolkit {

enum class ValueExceptionType : std::int32_t {
    TypeMismatch = 0,  ///< a value read as a type it does not hold
};

using ValueException = CodedException<ValueExceptionType>;

}  // namespace toolkit
