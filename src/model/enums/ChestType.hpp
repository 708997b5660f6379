#pragma once

#include <cstdint>

namespace quarry {

/// The look of a chest; its contents are the reward record's.
enum class ChestType : std::int32_t {
    wooden = 1,
    iron = 5,
    silver = 10,
    golden = 20,
    mythical = 30,
};

}  // namespace quarry
