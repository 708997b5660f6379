#include "model/config/ForgeConfigVO.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, ForgeConfigVO& config) {
    // The cast selects the base overload; without it this function would call itself endlessly.
    from_json(json, static_cast<EntityConfigVO&>(config));
    config.ReadEarnableValues(json);
}

}  // namespace quarry
