#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/enums/AssetBundlePlatform.hpp"
#include "model/enums/AssetBundleType.hpp"

namespace engine {
class Files;
class IDeviceInfo;
}  // namespace engine

namespace quarry {

/// Where content bundles live: "assetbundles/<platform>/<type>" (lower case, no extension) under the data folder
/// (the cache) or under the shipped folder (the seeds).
class AssetBundleUtils {
public:
    AssetBundleUtils() = delete;

    // --- Cache and seeds ---
    [[nodiscard]] static std::filesystem::path GetAssetBundlePersistentDataPathForWriteFile(
        const engine::Files& files, const engine::IDeviceInfo& device, AssetBundleType type);
    [[nodiscard]] static std::filesystem::path GetAssetBundlePersistentDataPath(const engine::Files& files,
                                                                                const engine::IDeviceInfo& device,
                                                                                AssetBundleType type);
    [[nodiscard]] static std::filesystem::path GetAssetBundleStreamingAssetsPath(const engine::Files& files,
                                                                                 const engine::IDeviceInfo& device,
                                                                                 AssetBundleType type);
    /// "assetbundles/android/stoneage"
    [[nodiscard]] static std::string RelativePath(const engine::IDeviceInfo& device, AssetBundleType type);

    // --- Platforms ---
    /// The platform in cache paths: Windows, MacOS, Ios, and Android for every other machine.
    [[nodiscard]] static AssetBundlePlatform PathPlatform(const engine::IDeviceInfo& device);
    /// The platform the content server is told: Windows, MacOS, Android, Ios, and None for every other machine.
    [[nodiscard]] static AssetBundlePlatform FetchPlatform(const engine::IDeviceInfo& device);

    /// ASCII letters in lower case, everything else as it is.
    [[nodiscard]] static std::string LowerCase(std::string_view text);
};

}  // namespace quarry
