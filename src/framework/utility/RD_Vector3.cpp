/*
 * Reads a vector asset from a JSON array of three numbers.
 */
#include "framework/utility/RD_Vector3.hpp"

#include <array>

#include <nlohmann/json.hpp>

namespace quarry {

void from_json(const nlohmann::json& json, RD_Vector3& asset) {
    if (const auto value = json.find("Value"); value != json.end()) {
        // A shorter array throws before the asset is changed.
        const auto xyz = value->get<std::array<float, 3>>();
        asset.Value = engine::Vector3{xyz[0], xyz[1], xyz[2]};
    }
}

}  // namespace quarry
