#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace quarry {

/// A bundle's description in the bundle catalogue.
struct BundleDataVO {
    std::string Key;
    float Version = 0.0f;
    std::string Path;
    std::int64_t Size = 0;
    std::int32_t Priority = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BundleDataVO, Key, Version, Path, Size, Priority)

}  // namespace quarry
