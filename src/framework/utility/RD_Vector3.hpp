#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector3.hpp"
#include "framework/utility/RuntimeDataAsset.hpp"

namespace quarry {

/// A point or direction.
class RD_Vector3 final : public RuntimeDataAsset<engine::Vector3> {};

/// Reads "Value" written as [x, y, z]; a missing one keeps the default.
void from_json(const nlohmann::json& json, RD_Vector3& asset);

}  // namespace quarry
