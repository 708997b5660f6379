#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Object.hpp"

namespace quarry {

/// A runtime-data asset holding one dictionary, `List`, from name to value.
template <typename TValue>
class RuntimeDataDictionary : public engine::Object {
public:
    std::map<std::string, TValue> List;
};

/// Reads "List", a JSON object; a missing one keeps the list empty.
template <typename TValue>
void from_json(const nlohmann::json& json, RuntimeDataDictionary<TValue>& asset) {
    asset.List = json.value("List", std::map<std::string, TValue>{});
}

}  // namespace quarry
