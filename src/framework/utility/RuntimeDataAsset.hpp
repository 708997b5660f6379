#pragma once

#include <nlohmann/json.hpp>

#include "engine/scene/Object.hpp"

namespace quarry {

/// A runtime-data asset: one `Value` set in its JSON file or while the game runs.
template <typename T>
class RuntimeDataAsset : public engine::Object {
public:
    T Value{};
};

/// Reads "Value"; a missing one keeps the default.
template <typename T>
void from_json(const nlohmann::json& json, RuntimeDataAsset<T>& asset) {
    if (const auto value = json.find("Value"); value != json.end()) {
        value->get_to(asset.Value);
    }
}

}  // namespace quarry
