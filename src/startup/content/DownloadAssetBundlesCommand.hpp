#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "framework/command/MVCCommand.hpp"
#include "model/enums/AssetBundleType.hpp"

namespace engine {
class ContentBundle;
class IDeviceInfo;
class WebRequest;
}  // namespace engine

namespace quarry {

class AssetBundleFetchResult;
class AssetBundleFetchResultData;
class AssetBundleSignals;
class ContentServerSetting;
class ContentServices;
class DownloadAssetBundleVO;
class IAssetBundleListModel;
class IGameModel;
class ILauncherModel;
class IPlayerModel;
class IUpdateProvider;
class LevelSignals;

/// Downloads the bundles of a fetch answer one after another, with a progress record each, and ends with one
/// `AssetBundleDownloadFinished` however it ends. Holds itself until then.
/// A download goes to a temporary file beside the cache file and is checked (a bundle of the entry's type, within
/// the bundle cap) before it replaces the cache file and its version record; a failure leaves the old file, record
/// and loaded bundle as they were, marks the progress record failed and goes on with the next entry. At launch the
/// new bundle replaces the loaded one at once; in the background it waits for the next level load.
/// An entry whose type is listed earlier in the answer, or is being downloaded elsewhere, is skipped.
class DownloadAssetBundlesCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    [[nodiscard]] static engine::Routine DownloadAll(std::shared_ptr<DownloadAssetBundlesCommand> self);
    [[nodiscard]] bool ShouldSkip(const AssetBundleFetchResultData& entry, std::vector<AssetBundleType>& seen);
    /// The size a HEAD announced; 0 when it failed or its Content-Length is missing, negative or no number.
    [[nodiscard]] static std::int64_t AnnouncedSize(const engine::WebRequest& head);
    void AddProgressRecord(const AssetBundleFetchResultData& entry, std::int64_t size) const;
    [[nodiscard]] std::filesystem::path PrepareCacheFolder(AssetBundleType type) const;
    static void ShowProgress(DownloadAssetBundleVO& record, const engine::WebRequest& get, std::int64_t headSize);
    /// Checks the downloaded file, puts it in place and registers its bundle; false when any step fails.
    [[nodiscard]] bool Install(const AssetBundleFetchResultData& entry, const engine::WebRequest& get,
                               const std::filesystem::path& cache);
    void EndEntry(AssetBundleType type);
    void RecordVersion(const AssetBundleFetchResultData& entry);
    void Register(AssetBundleType type, const std::shared_ptr<engine::ContentBundle>& bundle);
    void End();

    std::shared_ptr<AssetBundleFetchResult> _downloadResult;
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<IGameModel> _gameModel;
    std::shared_ptr<ILauncherModel> _launcherModel;
    std::shared_ptr<IAssetBundleListModel> _assetBundleListModel;
    std::shared_ptr<AssetBundleSignals> _assetBundleSignals;
    std::shared_ptr<LevelSignals> _levelSignals;
    std::shared_ptr<IUpdateProvider> _updateProvider;
    std::shared_ptr<ContentServices> _contentServices;
    std::shared_ptr<ContentServerSetting> _contentServer;
    std::shared_ptr<engine::IDeviceInfo> _deviceInfo;
    /// The types this command has claimed in the launcher model, given back at its end.
    std::vector<AssetBundleType> claimed;
    /// The download file of the running entry, deleted unless it was put in place.
    std::filesystem::path temporary;
};

}  // namespace quarry
