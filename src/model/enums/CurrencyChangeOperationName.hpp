/*
 * Turns the cause of a currency change into text spelled like the enumeration member, also in
 * constant expressions. The returned view refers to a string literal, so it needs no owner.
 */
#pragma once

#include <string_view>

#include "model/enums/CurrencyChangeOperation.hpp"

namespace quarry {

/// The cause's own name ("AgentPurchase", "ForgeSpawn"); empty for a value that is no member.
[[nodiscard]] constexpr std::string_view CurrencyChangeOperationName(CurrencyChangeOperation value) {
    // There is no default label, so a compiler that warns about unhandled members can point out
    // one that is added later without a name.
    switch (value) {
        case CurrencyChangeOperation::Idle:
            return "Idle";
        case CurrencyChangeOperation::AgentPurchase:
            return "AgentPurchase";
        case CurrencyChangeOperation::GateMined:
            return "GateMined";
        case CurrencyChangeOperation::ResourceMined:
            return "ResourceMined";
        case CurrencyChangeOperation::SpinReward:
            return "SpinReward";
        case CurrencyChangeOperation::StationUnlocked:
            return "StationUnlocked";
        case CurrencyChangeOperation::StationUpgrade:
            return "StationUpgrade";
        case CurrencyChangeOperation::StationIdle:
            return "StationIdle";
        case CurrencyChangeOperation::System:
            return "System";
        case CurrencyChangeOperation::ChestOpening:
            return "ChestOpening";
        case CurrencyChangeOperation::ForgeSpawn:
            return "ForgeSpawn";
    }
    // Reached when a number outside the enumeration was cast to it, such as 11.
    return {};
}

}  // namespace quarry
