#pragma once

#include <string_view>

#include "model/enums/ChestType.hpp"

namespace quarry {

/// The look's own name, spelled as the enumeration spells it ("wooden", "mythical"); empty for a value that is no
/// member.
[[nodiscard]] constexpr std::string_view ChestTypeName(ChestType value) {
    switch (value) {
        case ChestType::wooden:
            return "wooden";
        case ChestType::iron:
            return "iron";
        case ChestType::silver:
            return "silver";
        case ChestType::golden:
            return "golden";
        case ChestType::mythical:
            return "mythical";
    }
    return {};
}

}  // namespace quarry
