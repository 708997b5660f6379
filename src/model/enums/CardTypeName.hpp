#pragma once

#include <string_view>

#include "model/enums/CardType.hpp"

namespace quarry {

/// The rarity's own name ("Common", "Prof"); empty for a value that is no member.
[[nodiscard]] constexpr std::string_view CardTypeName(CardType value) {
    switch (value) {
        case CardType::Common:
            return "Common";
        case CardType::Rare:
            return "Rare";
        case CardType::Epic:
            return "Epic";
        case CardType::Legendary:
            return "Legendary";
        case CardType::Prof:
            return "Prof";
    }
    return {};
}

}  // namespace quarry
