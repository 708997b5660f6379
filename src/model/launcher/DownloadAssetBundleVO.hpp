#pragma once

#include <string>

#include "engine/scene/Object.hpp"
#include "model/enums/AssetBundleType.hpp"

namespace quarry {

/// The progress of one bundle download, as the splash screen shows it every frame.
class DownloadAssetBundleVO : public engine::Object {
public:
    /// The bundle's id on the content server.
    std::string id;
    /// The size announced before the download, as a size text ("1.5 KB").
    std::string maxSize;
    /// The bytes received so far, as a size text; `maxSize` once the download succeeded.
    std::string downloadedSize;
    /// The fraction received, 0 to 1; 1 only once the download succeeded.
    float progression = 0.0f;
    AssetBundleType type = AssetBundleType::None;
    std::string bundleVersion;
    /// Run-time only: the download ended without a usable bundle; the sizes and fraction stay as reached.
    bool hasFailed = false;
};

}  // namespace quarry
