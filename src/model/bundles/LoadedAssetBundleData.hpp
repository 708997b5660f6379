/*
 * Defines the saved record that pairs a version text with a bundle type. Its JSON conversions are
 * free functions that nlohmann::json finds through the record's namespace, so they must stay in
 * it.
 */
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/enums/AssetBundleType.hpp"

namespace quarry {

/// The cached version of one content bundle.
class LoadedAssetBundleData : public engine::Object {
public:
    // `json.get` needs a default record to fill.
    LoadedAssetBundleData() = default;
    LoadedAssetBundleData(std::string assetBundleVersion, AssetBundleType type)
        : assetBundleVersion(std::move(assetBundleVersion)), type(type) {}

    std::string assetBundleVersion;
    AssetBundleType type = AssetBundleType::None;
};

/// {"version", "bundle_type"}
void to_json(nlohmann::json& json, const LoadedAssetBundleData& data);
void from_json(const nlohmann::json& json, LoadedAssetBundleData& data);

}  // namespace quarry
