#include "model/bundles/LoadedAssetBundleDataList.hpp"

#include "model/config/ConfigJson.hpp"
#include "model/records/ToJsonList.hpp"

namespace quarry {

void to_json(nlohmann::json& json, const LoadedAssetBundleDataList& data) {
    json = nlohmann::json{{"data_list", ToJsonList(data.list)}};
}

void from_json(const nlohmann::json& json, LoadedAssetBundleDataList& data) {
    ConfigJson::ReadOptional(json, "data_list", data.list);
}

}  // namespace quarry
