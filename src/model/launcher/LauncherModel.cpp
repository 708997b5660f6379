/*
 * Keeps two independent things: a growing list of download records, and the set of bundle types
 * being downloaded now.
 */
#include "model/launcher/LauncherModel.hpp"

#include <algorithm>
#include <cassert>

namespace quarry {

void LauncherModel::PostConstruct() {
    _data = std::make_shared<std::vector<std::shared_ptr<DownloadAssetBundleVO>>>();
}

void LauncherModel::AddData(std::shared_ptr<DownloadAssetBundleVO> data) {
    assert(_data && "LauncherModel is used before PostConstruct");
    _data->push_back(std::move(data));
}

const std::vector<std::shared_ptr<DownloadAssetBundleVO>>& LauncherModel::GetDataList() const {
    assert(_data && "LauncherModel is used before PostConstruct");
    return *_data;
}

std::shared_ptr<DownloadAssetBundleVO> LauncherModel::GetData(std::string_view id) const {
    const auto& list = GetDataList();
    // Reads each record's id unchecked, so a null record must not be added.
    const auto found = std::find_if(list.begin(), list.end(), [id](const auto& data) { return data->id == id; });
    return found == list.end() ? nullptr : *found;
}

bool LauncherModel::TryBeginDownload(AssetBundleType type) {
    // The insert reports whether the type was new: a first claim gives true, a second before
    // EndDownload gives false.
    return downloading.insert(type).second;
}

void LauncherModel::EndDownload(AssetBundleType type) {
    // Releasing a type that is not claimed changes nothing.
    downloading.erase(type);
}

}  // namespace quarry
