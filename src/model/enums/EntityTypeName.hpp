#pragma once

#include <string_view>

#include "model/enums/EntityType.hpp"

namespace quarry {

/// The kind's own name ("Station", "Forge"); empty for a value that is no member.
[[nodiscard]] constexpr std::string_view EntityTypeName(EntityType value) {
    switch (value) {
        case EntityType::None:
            return "None";
        case EntityType::Station:
            return "Station";
        case EntityType::Resource:
            return "Resource";
        case EntityType::Agent:
            return "Agent";
        case EntityType::Environment:
            return "Environment";
        case EntityType::Gate:
            return "Gate";
        case EntityType::Forge:
            return "Forge";
    }
    return {};
}

}  // namespace quarry
