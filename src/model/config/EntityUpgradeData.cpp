#include "model/config/EntityUpgradeData.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

// All three members are required, so the struct's defaults serve only rows built in code, not
// incomplete JSON.
void from_json(const nlohmann::json& json, EntityUpgradeData& row) {
    ConfigJson::Read(json, "requireLevel", row.requireLevel);
    ConfigJson::Read(json, "multiplier", row.multiplier);
    ConfigJson::Read(json, "elixirEarning", row.elixirEarning);
}

}  // namespace quarry
