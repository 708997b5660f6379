#pragma once

#include <string>

#include "engine/scene/Object.hpp"
#include "model/enums/AssetBundleType.hpp"

namespace quarry {

/// One bundle the content server says to download.
class AssetBundleFetchResultData : public engine::Object {
public:
    AssetBundleFetchResultData(std::string id, AssetBundleType bundle_type, std::string bundle_version)
        : id(std::move(id)), bundle_type(bundle_type), bundle_version(std::move(bundle_version)) {}

    /// The bundle's id on the server.
    std::string id;
    AssetBundleType bundle_type = AssetBundleType::None;
    std::string bundle_version;
};

}  // namespace quarry
