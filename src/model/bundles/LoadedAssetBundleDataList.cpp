/*
 * Writes and reads the list under the same key, "data_list"; changing it on one side only would
 * make saved versions read as an empty list.
 */
#include "model/bundles/LoadedAssetBundleDataList.hpp"

#include "model/records/SavedListReader.hpp"
#include "model/records/ToJsonList.hpp"

namespace quarry {

void to_json(nlohmann::json& json, const LoadedAssetBundleDataList& data) {
    json = nlohmann::json{{"data_list", ToJsonList(data.list)}};
}

void ReadSaved(const nlohmann::json& json, LoadedAssetBundleDataList& data, SavedListReader& lists) {
    lists.Read(json, "data_list", data.list);
}

}  // namespace quarry
