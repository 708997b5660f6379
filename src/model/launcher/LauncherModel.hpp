#pragma once

#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "model/launcher/DownloadAssetBundleVO.hpp"
#include "model/launcher/ILauncherModel.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

/// Shared by every context and outliving the launcher: background downloads add their records too.
class LauncherModel final : public ILauncherModel, public toolkit::IInjectable {
public:
    /// Starts the empty record list. Warning: the records are there only from then on.
    void PostConstruct() override;

    void AddData(std::shared_ptr<DownloadAssetBundleVO> data) override;
    [[nodiscard]] const std::vector<std::shared_ptr<DownloadAssetBundleVO>>& GetDataList() const override;
    [[nodiscard]] std::shared_ptr<DownloadAssetBundleVO> GetData(std::string_view id) const override;

    bool TryBeginDownload(AssetBundleType type) override;
    void EndDownload(AssetBundleType type) override;

private:
    std::shared_ptr<std::vector<std::shared_ptr<DownloadAssetBundleVO>>> _data;
    std::set<AssetBundleType> downloading;
};

}  // namespace quarry
