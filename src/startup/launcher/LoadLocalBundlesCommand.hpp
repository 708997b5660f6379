#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "framework/command/MVCCommand.hpp"
#include "model/enums/AssetBundleType.hpp"

namespace engine {
class IDeviceInfo;
}

namespace quarry {

class ContentServices;
class IAssetBundleListModel;
class IPlayerModel;
class IUpdateProvider;

/// Loads every recorded bundle from the cache, in record order, one after another, and registers it. A cached
/// file that does not load is one error line and is skipped; its record stays, so the next fetch asks for it
/// again. Holds the launch sequence while it loads.
class LoadLocalBundlesCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    static void CheckFootprints(std::shared_ptr<const IAssetBundleListModel> bundles);
    [[nodiscard]] static engine::Routine LoadAll(std::shared_ptr<LoadLocalBundlesCommand> self,
                                                 std::vector<AssetBundleType> types);

    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<IAssetBundleListModel> _assetBundleListModel;
    std::shared_ptr<IUpdateProvider> _updateProvider;
    std::shared_ptr<ContentServices> _contentServices;
    std::shared_ptr<engine::IDeviceInfo> _deviceInfo;
};

}  // namespace quarry
