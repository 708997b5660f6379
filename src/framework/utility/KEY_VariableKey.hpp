#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Object.hpp"

namespace quarry {

/// A key asset: its id names a variable wherever the game looks one up.
class KEY_VariableKey final : public engine::Object {
public:
    [[nodiscard]] const std::string& ID() const { return _id; }

private:
    friend void from_json(const nlohmann::json& json, KEY_VariableKey& key);

    std::string _id;
};

/// Reads "_id".
inline void from_json(const nlohmann::json& json, KEY_VariableKey& key) {
    key._id = json.value("_id", std::string());
}

}  // namespace quarry
