#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"
#include "model/enums/AssetBundleType.hpp"

namespace quarry {

class DownloadAssetBundleVO;

/// The bundle download records of this run, in the order they were added; never removed.
class ILauncherModel : public virtual engine::Object {
public:
    virtual void AddData(std::shared_ptr<DownloadAssetBundleVO> data) = 0;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<DownloadAssetBundleVO>>& GetDataList() const = 0;
    /// The first record of that id, or nothing.
    [[nodiscard]] virtual std::shared_ptr<DownloadAssetBundleVO> GetData(std::string_view id) const = 0;

    // --- Downloads under way ---
    /// Claims the bundle type for one download; false while another download of that type runs.
    virtual bool TryBeginDownload(AssetBundleType type) = 0;
    /// Gives the type back: the next download of it may start.
    virtual void EndDownload(AssetBundleType type) = 0;
};

}  // namespace quarry
