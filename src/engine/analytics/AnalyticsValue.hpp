#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/analytics/AnalyticsEnumValue.hpp"

namespace engine {

/// The kinds an event parameter may have; the kind is part of the event, so an int never becomes a double.
using AnalyticsValue = std::variant<std::int32_t, double, bool, std::string, AnalyticsEnumValue>;

}  // namespace engine
