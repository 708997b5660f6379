/*
 * Asks the content server about a single bundle, the one for the age of the level after the
 * current one. Execute picks the level scene, looks up the recorded version for its age, builds
 * the body and starts the fetch as a coroutine without waiting for it. HandOn later gets the
 * answer through the callback and sends it on as a signal. Inject has to run before Execute, which
 * uses the collaborators without checking them.
 */
#include "startup/content/CheckNextLevelAssetBundleFromServerCommand.hpp"

#include <string>

#include "engine/platform/IDeviceInfo.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "model/bundles/LoadedAssetBundleData.hpp"
#include "model/lookup/IGameModel.hpp"
#include "model/lookup/ILevelListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/AssetBundleSignals.hpp"
#include "model/utils/LogUtils.hpp"
#include "startup/content/AssetBundleApiUtils.hpp"
#include "startup/content/AssetBundleFetchData.hpp"
#include "startup/content/AssetBundleFetchResult.hpp"
#include "startup/content/ContentServerSetting.hpp"
#include "startup/content/ContentServices.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void CheckNextLevelAssetBundleFromServerCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_gameModel);
    injector.Get(_levelListModel);
    injector.Get(_assetBundleSignals);
    injector.Get(_updateProvider);
    injector.Get(_contentServices);
    injector.Get(_contentServer);
    injector.Get(_deviceInfo);
}

void CheckNextLevelAssetBundleFromServerCommand::Execute() {
    if (!_contentServer->IsSet()) {
        LogUtils::Log(*this, "No content server set: the next level plays on the cached bundles");
        return;
    }
    // The index may lie past the end: with ten levels and the player at index 9, a lookup of 10
    // that finds nothing falls back to level 0.
    std::shared_ptr<LevelSceneVO> scene = _levelListModel->GetLevelSceneVO(_playerModel->GetGameLevelIndex() + 1);
    if (!scene) {
        scene = _levelListModel->GetLevelSceneVO(0);
    }
    if (!scene) {
        LogUtils::LogError(*this, "No level scene for the next level or level 0: nothing to check");
        return;
    }
    // An age's bundle has the age's number.
    const auto type = static_cast<AssetBundleType>(static_cast<std::int32_t>(scene->ageType));
    const std::shared_ptr<LoadedAssetBundleData> record = _playerModel->GetLoadedAssetBundleData(type);
    // A new record carries just the version and the type, so the player's own record is not shared
    // with the request body.
    auto asked = std::make_shared<LoadedAssetBundleData>(
        record ? record->assetBundleVersion : std::string(kUnknownVersion), type);
    const std::string body =
        AssetBundleFetchData::Make(*_deviceInfo, _gameModel->GetGameWorkspace(), {std::move(asked)}).ConvertToJson();
    // The callback holds a strong reference, which keeps this command alive until the answer
    // arrives, long after Execute has returned.
    auto self = engine::SharedFrom(this);
    _updateProvider->StartCoroutine(AssetBundleApiUtils::FetchRequest(
        _contentServices, _contentServer, body,
        [self](std::shared_ptr<AssetBundleFetchResult> result) { self->HandOn(std::move(result)); }));
}

void CheckNextLevelAssetBundleFromServerCommand::HandOn(std::shared_ptr<AssetBundleFetchResult> result) const {
    // Null means the fetch failed, which ReadAnswer has already logged. An empty list means there
    // is nothing to download.
    if (!result || result->data.empty()) {
        return;
    }
    // Set before the dispatch, so that listeners already see the flag when they get the result.
    result->isBackground = true;
    _assetBundleSignals->DownloadAssetBundles.Dispatch(result);
}

}  // namespace quarry
