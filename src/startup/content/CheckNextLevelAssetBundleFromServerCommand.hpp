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
class ILevelListModel;
class IPlayerModel;
class IUpdateProvider;

/// The last step of a level load: asks the content server, in the background, whether the bundle of the next
/// level's age (the first level's after the last) is out of date; an answer with entries starts its downloads,
/// whose new bundles wait for the next level load. Does not hold the load; without a server set it asks nothing.
class CheckNextLevelAssetBundleFromServerCommand final : public MVCCommand<> {
public:
    /// Sent for an age whose bundle has no record.
    static constexpr std::string_view kUnknownVersion = "0.1";

    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    void HandOn(std::shared_ptr<AssetBundleFetchResult> result) const;

    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<IGameModel> _gameModel;
    std::shared_ptr<ILevelListModel> _levelListModel;
    std::shared_ptr<AssetBundleSignals> _assetBundleSignals;
    std::shared_ptr<IUpdateProvider> _updateProvider;
    std::shared_ptr<ContentServices> _contentServices;
    std::shared_ptr<ContentServerSetting> _contentServer;
    std::shared_ptr<engine::IDeviceInfo> _deviceInfo;
};

}  // namespace quarry
