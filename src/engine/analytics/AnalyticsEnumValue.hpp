#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// An enumeration member as an event parameter: the enumeration's type name, the member's name and its number.
struct AnalyticsEnumValue {
    std::string typeName;
    std::string memberName;
    std::int32_t number = 0;

    friend bool operator==(const AnalyticsEnumValue&, const AnalyticsEnumValue&) = default;
};

}  // namespace engine
