#pragma once

#include <cstdint>
#include <string_view>

namespace quarry {

/// The platform a content bundle is built for, as the content server and the bundle cache name it.
enum class AssetBundlePlatform : std::int32_t {
    None = 0,
    Android = 1,
    Ios = 2,
    Windows = 3,
    MacOS = 4,
};

/// The platform's own name ("Android", "MacOS"); empty for a value that is no platform.
[[nodiscard]] constexpr std::string_view AssetBundlePlatformName(AssetBundlePlatform platform) {
    switch (platform) {
        case AssetBundlePlatform::None:
            return "None";
        case AssetBundlePlatform::Android:
            return "Android";
        case AssetBundlePlatform::Ios:
            return "Ios";
        case AssetBundlePlatform::Windows:
            return "Windows";
        case AssetBundlePlatform::MacOS:
            return "MacOS";
    }
    return {};
}

}  // namespace quarry
