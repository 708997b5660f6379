#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/TypeName.hpp"
#include "model/config/AssetFormatError.hpp"
#include "model/config/ConfigJson.hpp"

namespace quarry {

/// The JSON text of the resource, or nothing after an error line naming the asset class and path.
[[nodiscard]] std::optional<nlohmann::json> ReadAssetJson(std::string_view path, std::string_view assetTypeName);
void ReportMalformedAsset(std::string_view path, std::string_view assetTypeName, std::string_view problem);

/// Loads the asset of class T at the resource path ("Data/ConfigData/CD_CardDataList" is the file
/// content/Resources/Data/ConfigData/CD_CardDataList.json). A path without a resource, a text that is not JSON
/// and a text that does not have T's members all give nothing after one error line.
template <typename T>
[[nodiscard]] std::shared_ptr<T> LoadAsset(std::string_view path) {
    const std::string typeName = engine::TypeNameOf<T>();
    const std::optional<nlohmann::json> json = ReadAssetJson(path, typeName);
    if (!json) {
        return nullptr;
    }
    try {
        auto asset = std::make_shared<T>();
        ConfigJson::ReadValue(*json, *asset);
        return asset;
    } catch (const AssetFormatError& error) {
        ReportMalformedAsset(path, typeName, error.what());
    } catch (const nlohmann::json::exception& error) {
        ReportMalformedAsset(path, typeName, error.what());
    }
    return nullptr;
}

}  // namespace quarry
