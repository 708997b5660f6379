#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace engine {
class IDeviceInfo;
}

namespace quarry {

class AssetBundleFetchResult;
class AssetBundleSignals;
class ContentServerSetting;
class ContentServices;
class IGameModel;
class IPlayerModel;
class IUpdateProvider;

/// Sends every cached bundle version to the content server. An answer with entries goes on to the downloads
/// (`DownloadAssetBundles`); anything else (no entries, no server set, a failed or refused fetch, an exception on
/// the way) ends the launch on the bundles already loaded with exactly one `AssetBundleDownloadFinished`.
class FetchAssetBundlesCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    void HandOn(std::shared_ptr<AssetBundleFetchResult> result);
    /// Once: a second call does nothing.
    void Finish();

    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<IGameModel> _gameModel;
    std::shared_ptr<AssetBundleSignals> _assetBundleSignals;
    std::shared_ptr<IUpdateProvider> _updateProvider;
    std::shared_ptr<ContentServices> _contentServices;
    std::shared_ptr<ContentServerSetting> _contentServer;
    std::shared_ptr<engine::IDeviceInfo> _deviceInfo;
    bool hasEnded = false;
};

}  // namespace quarry
