#pragma once

#include <cstdint>
#include <string_view>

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

/// The kind's own name ("Shared", "StoneAge"); empty for a value that is no kind.
[[nodiscard]] constexpr std::string_view AssetBundleTypeName(AssetBundleType type) {
    switch (type) {
        case AssetBundleType::None:
            return "None";
        case AssetBundleType::Shared:
            return "Shared";
        case AssetBundleType::Managers:
            return "Managers";
        case AssetBundleType::StoneAge:
            return "StoneAge";
        case AssetBundleType::BronzeAge:
            return "BronzeAge";
        case AssetBundleType::ironAge:
            return "ironAge";
        case AssetBundleType::AncientEgyptAge:
            return "AncientEgyptAge";
        case AssetBundleType::MayaAge:
            return "MayaAge";
    }
    return {};
}

}  // namespace quarry
