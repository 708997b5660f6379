#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/bundles/LoadedAssetBundleData.hpp"

namespace quarry {

class SavedListReader;

/// The cached bundle versions of one workspace.
class LoadedAssetBundleDataList : public engine::Object {
public:
    std::vector<std::shared_ptr<LoadedAssetBundleData>> list;
};

/// {"data_list": [...]}; a missing or null list reads as empty, version by version.
void to_json(nlohmann::json& json, const LoadedAssetBundleDataList& data);
void ReadSaved(const nlohmann::json& json, LoadedAssetBundleDataList& data, SavedListReader& lists);

}  // namespace quarry
