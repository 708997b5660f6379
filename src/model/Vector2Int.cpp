/*
 * Turns the pair into log text and into JSON and back, using the keys "x" and "y" in both
 * directions so that a written value can be read again.
 */
#include "model/Vector2Int.hpp"

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"

namespace quarry {

// For example, {3, -1} gives "(3, -1)".
std::string ToString(Vector2Int value) {
    return "(" + std::to_string(value.x) + ", " + std::to_string(value.y) + ")";
}

void from_json(const nlohmann::json& json, Vector2Int& value) {
    ConfigJson::Read(json, "x", value.x);
    ConfigJson::Read(json, "y", value.y);
}

void to_json(nlohmann::json& json, const Vector2Int& value) {
    json = nlohmann::json{{"x", value.x}, {"y", value.y}};
}

}  // namespace quarry
