#pragma once

#include <cstdint>

#include "toolkit/CodedException.hpp"

namespace toolkit {

enum class MediationExceptionType : std::int32_t {
    NullMediator = 0,       ///< adding the mediator gave nothing
    ViewBoundToItself = 1,  ///< a view type mapped to itself as its own mediator
};

using MediationException = CodedException<MediationExceptionType>;

}  // namespace toolkit
