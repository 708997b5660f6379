#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.hpp"
#include "engine/scene/TypeName.hpp"
#include "model/config/ConfigDictionary.hpp"
#include "model/config/ConfigJson.hpp"
#include "model/config/EntityConfigVO.hpp"
#include "model/config/SafeSerializedScriptableObject.hpp"
#include "model/enums/AgeType.hpp"

namespace quarry {

/// The configurations of one entity kind, by configuration id, in the asset's order.
template <typename TConfig>
class CD_EntityBaseDataList : public SafeSerializedScriptableObject {
public:
    ConfigDictionary<TConfig> dict;

    /// A new list of the configurations, in insertion order.
    [[nodiscard]] std::vector<std::shared_ptr<EntityConfigVO>> GetConfigDataList() const {
        return {dict.Values().begin(), dict.Values().end()};
    }

    /// Authoring: adds a configuration whose id and name are both `name` and returns the id; when that id
    /// exists already, logs an error and returns the existing configuration's id.
    std::string Add(const std::string& name, AgeType ageType) {
        if (const std::shared_ptr<TConfig> existing = dict.Find(name)) {
            engine::Log::Error(engine::TypeNameOf(*this), "Asset Config Creation Fail! - " + name);
            return existing->configId;
        }
        auto config = std::make_shared<TConfig>();
        config->configId = name;
        config->name = name;
        config->ageType = ageType;
        dict.Add(name, std::move(config));
        return name;
    }
};

template <typename TConfig>
void from_json(const nlohmann::json& json, CD_EntityBaseDataList<TConfig>& asset) {
    from_json(json, static_cast<SafeSerializedScriptableObject&>(asset));
    ConfigJson::Read(json, "dict", asset.dict);
}

}  // namespace quarry
