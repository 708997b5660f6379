/*
 * Turns a resource path into parsed JSON, logging one error and returning nothing on failure. The
 * LoadAsset template calls ReadAssetJson first, then reports through ReportMalformedAsset when the
 * JSON does not fit the class.
 */
#include "model/config/LoadAsset.hpp"

#include <string>

#include "engine/log/Log.hpp"
#include "engine/resources/Resources.hpp"

namespace quarry {

namespace {

constexpr std::string_view kSender = "LoadAsset";

std::string Describe(std::string_view path, std::string_view assetTypeName) {
    return std::string(assetTypeName) + " at \"" + std::string(path) + "\"";
}

}  // namespace

std::optional<nlohmann::json> ReadAssetJson(std::string_view path, std::string_view assetTypeName) {
    const std::optional<std::string> text = engine::Resources::Load(path);
    if (!text) {
        engine::Log::Error(kSender, "no asset " + Describe(path, assetTypeName));
        return std::nullopt;
    }
    try {
        // A text holding just null still gives a filled optional; whether it suits the class is
        // decided later by the readers.
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        // Only parse errors are caught here; control then falls to the empty return.
        engine::Log::Error(kSender, "asset " + Describe(path, assetTypeName) + " is not valid JSON: " + error.what());
    }
    return std::nullopt;
}

void ReportMalformedAsset(std::string_view path, std::string_view assetTypeName, std::string_view problem) {
    engine::Log::Error(kSender, "asset " + Describe(path, assetTypeName) + " is malformed: " + std::string(problem));
}

}  // namespace quarry
