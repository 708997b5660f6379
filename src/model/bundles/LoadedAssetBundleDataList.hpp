#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/bundles/LoadedAssetBundleData.hpp"

namespace quarry {

/// The cached bundle versions of one workspace.
class LoadedAssetBundleDataList : public engine::Object {
public:
    std::vector<std::shared_ptr<LoadedAssetBundleData>> list;
};

/// {"data_list": [...]}; a missing or null list reads as empty.
void to_json(nlohmann::json& json, const LoadedAssetBundleDataList& data);
void from_json(const nlohmann::json& json, LoadedAssetBundleDataList& data);

}  // namespace quarry
