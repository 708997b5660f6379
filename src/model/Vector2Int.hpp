#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace quarry {

/// An integer pair: a node id or a grid size. Written as {"x": .., "y": ..}.
struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(Vector2Int a, Vector2Int b) = default;
};

/// "(x, y)": the form every log line gives a node id or a grid size in.
[[nodiscard]] std::string ToString(Vector2Int value);

void from_json(const nlohmann::json& json, Vector2Int& value);
void to_json(nlohmann::json& json, const Vector2Int& value);

}  // namespace quarry
