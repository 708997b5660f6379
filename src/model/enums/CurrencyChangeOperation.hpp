#pragma once

#include <cstdint>

namespace quarry {

/// The cause every currency change carries.
enum class CurrencyChangeOperation : std::int32_t {
    Idle = 0,
    AgentPurchase = 1,
    GateMined = 2,
    ResourceMined = 3,
    SpinReward = 4,
    StationUnlocked = 5,
    StationUpgrade = 6,
    StationIdle = 7,
    System = 8,
    ChestOpening = 9,
    ForgeSpawn = 10,
};

}  // namespace quarry
