#pragma once

#include <cstdint>

namespace quarry {

/// The content bundles: shared objects, manager cards and one bundle per age (its number is the age's).
enum class AssetBundleType : std::int32_t {
    None = 0,
    Shared = 1,
    Managers = 2,
    StoneAge = 5,
    BronzeAge = 10,
    ironAge = 15,
    AncientEgyptAge = 20,
    MayaAge = 25,
};

}  // namespace quarry
