/*
 * Maps a bundle type and the device's platform to a file path, and the platform to the value used
 * in paths or in requests. The cache and the shipped folder share one relative path, so a bundle
 * has the same place under either root. The two platform mappings differ for Linux and cannot
 * stand in for each other.
 */
#include "startup/content/AssetBundleUtils.hpp"

#include <algorithm>

#include "engine/files/Files.hpp"
#include "engine/platform/IDeviceInfo.hpp"

namespace quarry {

// Gives the same path as the reading function, so a file written here is found by the next lookup
// for that device and type.
std::filesystem::path AssetBundleUtils::GetAssetBundlePersistentDataPathForWriteFile(const engine::Files& files,
                                                                                     const engine::IDeviceInfo& device,
                                                                                     AssetBundleType type) {
    return GetAssetBundlePersistentDataPath(files, device, type);
}

std::filesystem::path AssetBundleUtils::GetAssetBundlePersistentDataPath(const engine::Files& files,
                                                                         const engine::IDeviceInfo& device,
                                                                         AssetBundleType type) {
    return files.DataPath(RelativePath(device, type));
}

std::filesystem::path AssetBundleUtils::GetAssetBundleStreamingAssetsPath(const engine::Files& files,
                                                                          const engine::IDeviceInfo& device,
                                                                          AssetBundleType type) {
    return files.ShippedPath(RelativePath(device, type));
}

// The whole joined path is put in lower case. On a case-sensitive file system another spelling
// would be another file.
std::string AssetBundleUtils::RelativePath(const engine::IDeviceInfo& device, AssetBundleType type) {
    const std::string platform(AssetBundlePlatformName(PathPlatform(device)));
    return LowerCase("assetbundles/" + platform + "/" + std::string(AssetBundleTypeName(type)));
}

AssetBundlePlatform AssetBundleUtils::PathPlatform(const engine::IDeviceInfo& device) {
    switch (device.Platform()) {
        case engine::RuntimePlatform::WindowsDesktop:
            return AssetBundlePlatform::Windows;
        case engine::RuntimePlatform::MacDesktop:
            return AssetBundlePlatform::MacOS;
        case engine::RuntimePlatform::IPhone:
            return AssetBundlePlatform::Ios;
        // Linux shares Android's folder, so its bundles are looked up under
        // "assetbundles/android".
        case engine::RuntimePlatform::Android:
        case engine::RuntimePlatform::Linux:
            break;
    }
    return AssetBundlePlatform::Android;
}

// Unlike PathPlatform this gives None for Linux, so there the platform sent to the server differs
// from the folder name on disk.
AssetBundlePlatform AssetBundleUtils::FetchPlatform(const engine::IDeviceInfo& device) {
    switch (device.Platform()) {
        case engine::RuntimePlatform::WindowsDesktop:
            return AssetBundlePlatform::Windows;
        case engine::RuntimePlatform::MacDesktop:
            return AssetBundlePlatform::MacOS;
        case engine::RuntimePlatform::Android:
            return AssetBundlePlatform::Android;
        case engine::RuntimePlatform::IPhone:
            return AssetBundlePlatform::Ios;
        // With each platform listed and no default, a compiler can warn when a new one is not
        // handled. The return below also covers values outside the enum's names.
        case engine::RuntimePlatform::Linux:
            break;
    }
    return AssetBundlePlatform::None;
}

std::string AssetBundleUtils::LowerCase(std::string_view text) {
    std::string lower(text);
    // Done by hand because std::tolower depends on the C locale, and paths and requests must be
    // the same on every machine. 'M' is 77, and 77 - 65 + 97 gives 109, which is 'm'. Bytes of
    // multi-byte UTF-8 letters are left alone.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

}  // namespace quarry
