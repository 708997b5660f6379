/*
 * Defines the error family for contexts: one code for a missing mediation binder, with the message
 * text kept beside it.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/CodedException.hpp"

namespace toolkit {

enum class ContextExceptionType : std::int32_t {
    NoMediationBinder = 1,
};

using ContextException = CodedException<ContextExceptionType>;

inline constexpr std::string_view kNoMediationBinderMessage =
    "MVCContext cannot mediate views without a mediationBinder";

}  // namespace toolkit
