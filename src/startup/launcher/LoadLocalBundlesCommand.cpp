/*
 * Loads the player's recorded asset bundles one at a time and registers those that load. Execute
 * copies the recorded types and starts LoadAll as a routine; each loaded bundle goes to the bundle
 * list model, and CheckFootprints then validates the configuration against that model. Execute
 * returns without waiting for the routine, so the Retain taken at its start is matched by the
 * Release in the routine's ending callback.
 */
#include "startup/launcher/LoadLocalBundlesCommand.hpp"

#include <string>

#include "engine/bundles/ContentBundleRequest.hpp"
#include "engine/platform/IDeviceInfo.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "model/bundles/ContentAssetBundle.hpp"
#include "model/bundles/IAssetBundleListModel.hpp"
#include "model/bundles/LoadedAssetBundleData.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/config/ConfigDataValidator.hpp"
#include "model/grid/BundleFootprintLookup.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/utils/LogUtils.hpp"
#include "startup/content/AssetBundleUtils.hpp"
#include "startup/content/ContentServices.hpp"
#include "startup/content/EndingRoutine.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void LoadLocalBundlesCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_assetBundleListModel);
    injector.Get(_updateProvider);
    injector.Get(_contentServices);
    injector.Get(_deviceInfo);
}

void LoadLocalBundlesCommand::Execute() {
    Retain();
    // The types are taken now: the record list may grow while the bundles load.
    std::vector<AssetBundleType> types;
    for (const auto& record : _playerModel->GetLoadedAssetBundleDataList()) {
        if (record->type != AssetBundleType::None) {
            types.push_back(record->type);
        }
    }
    // The routine and the callback each hold this shared pointer, so the command outlives Execute
    // for as long as either needs it.
    auto self = engine::SharedFrom(this);
    EndingRoutine::Start(*_updateProvider, LoadAll(self, std::move(types)), [self] { self->Release(); });
}

// Static, with parameters taken by value: a coroutine copies or moves those into its own frame,
// while a reference to Execute's locals would dangle after the first suspension.
engine::Routine LoadLocalBundlesCommand::LoadAll(std::shared_ptr<LoadLocalBundlesCommand> self,
                                                 std::vector<AssetBundleType> types) {
    LogUtils::Log(*self, "LOADING_LOCAL_BUNDLES ");
    for (const AssetBundleType type : types) {
        const std::shared_ptr<engine::ContentBundleRequest> load =
            self->_contentServices->LoadBundleAsync(AssetBundleUtils::GetAssetBundlePersistentDataPath(
                                                        self->_contentServices->Files(), *self->_deviceInfo, type),
                                                    type);
        // The next load is not requested until this one is done, which keeps registration in
        // record order.
        co_await engine::WaitForOperation(load);
        if (!load->Bundle()) {
            LogUtils::LogError(*self, "Asset bundle is null. ageType: " + std::string(AssetBundleTypeName(type)));
            continue;
        }
        self->_assetBundleListModel->AddAssetBundleVO(std::make_shared<ContentAssetBundle>(load->Bundle()), type);
    }
    LogUtils::Log(*self, "LOCAL_BUNDLES_LOADED!");
    // Runs even when no type was recorded or every load failed.
    CheckFootprints(self->_assetBundleListModel);
}

void LoadLocalBundlesCommand::CheckFootprints(std::shared_ptr<const IAssetBundleListModel> bundles) {
    // The templates arrive only now; a layout they refuse is reported, and the game goes on.
    const BundleFootprintLookup footprints(std::move(bundles));
    ConfigDataValidator(ConfigDataSet::LoadAll(), &footprints).RunFootprints();
}

}  // namespace quarry
