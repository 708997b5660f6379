#pragma once

#include <cstdint>

namespace quarry {

/// An age of the game world; the content bundle of an age has the age's number.
enum class AgeType : std::int32_t {
    None = 0,
    Shared = 1,
    StoneAge = 5,
    BronzeAge = 10,
    ironAge = 15,
    AncientEgypt = 20,
    MayaAge = 25,
};

}  // namespace quarry
