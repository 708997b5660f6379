#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"

namespace quarry {

/// Base of every configuration and runtime-data asset.
class SafeSerializedScriptableObject : public engine::Object {
public:
    /// An authoring flag the game does not read; may be left out of the asset.
    bool _requireValidation = false;
};

void from_json(const nlohmann::json& json, SafeSerializedScriptableObject& asset);

}  // namespace quarry
