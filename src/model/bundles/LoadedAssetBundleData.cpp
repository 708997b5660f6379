/*
 * Converts one cached version record to JSON and back. The type is stored as its number, so
 * renumbering the enum would change what already saved records mean.
 */
#include "model/bundles/LoadedAssetBundleData.hpp"

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"

namespace quarry {

void to_json(nlohmann::json& json, const LoadedAssetBundleData& data) {
    json = nlohmann::json{{"version", data.assetBundleVersion}, {"bundle_type", static_cast<std::int32_t>(data.type)}};
}

void from_json(const nlohmann::json& json, LoadedAssetBundleData& data) {
    ConfigJson::ReadOptional(json, "version", data.assetBundleVersion);
    ConfigJson::ReadOptional(json, "bundle_type", data.type);
}

}  // namespace quarry
