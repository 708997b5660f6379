#pragma once

#include <string_view>

#include "model/enums/CurrencyType.hpp"

namespace quarry {

/// The currency's own name ("SoftCurrency", "Ads"); empty for a value that is no member.
[[nodiscard]] constexpr std::string_view CurrencyTypeName(CurrencyType value) {
    switch (value) {
        case CurrencyType::SoftCurrency:
            return "SoftCurrency";
        case CurrencyType::Elixir:
            return "Elixir";
        case CurrencyType::Diamond:
            return "Diamond";
        case CurrencyType::Chest:
            return "Chest";
        case CurrencyType::Ads:
            return "Ads";
    }
    return {};
}

}  // namespace quarry
