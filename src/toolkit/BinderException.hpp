/*
 * Defines the binder's error family, whose type code travels inside the exception.
 */
#pragma once

#include <cstdint>

#include "toolkit/CodedException.hpp"

namespace toolkit {

enum class BinderExceptionType : std::int32_t {
    ValueResolvedToNothing = 1,
};

using BinderException = CodedException<BinderExceptionType>;

}  // namespace toolkit
