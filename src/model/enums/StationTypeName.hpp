#pragma once

#include <string_view>

#include "model/enums/StationType.hpp"

namespace quarry {

/// The trade's own name ("Production", "Art"); empty for a value that is no member.
[[nodiscard]] constexpr std::string_view StationTypeName(StationType value) {
    switch (value) {
        case StationType::Production:
            return "Production";
        case StationType::Science:
            return "Science";
        case StationType::Food:
            return "Food";
        case StationType::Art:
            return "Art";
    }
    return {};
}

}  // namespace quarry
