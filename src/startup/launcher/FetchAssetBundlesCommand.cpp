/*
 * Asks the content server for bundle updates and lets the launch go on without them if none come.
 * Execute builds the request from the device, the workspace and the cached records, then runs it
 * as a routine. A result reaches HandOn, and the routine's end calls Finish; the shared hasEnded
 * flag keeps that last call from dispatching a second time.
 */
#include "startup/launcher/FetchAssetBundlesCommand.hpp"

#include "engine/platform/IDeviceInfo.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "model/lookup/IGameModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/AssetBundleSignals.hpp"
#include "model/utils/LogUtils.hpp"
#include "startup/content/AssetBundleApiUtils.hpp"
#include "startup/content/AssetBundleFetchData.hpp"
#include "startup/content/AssetBundleFetchResult.hpp"
#include "startup/content/ContentServerSetting.hpp"
#include "startup/content/ContentServices.hpp"
#include "startup/content/EndingRoutine.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void FetchAssetBundlesCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_gameModel);
    injector.Get(_assetBundleSignals);
    injector.Get(_updateProvider);
    injector.Get(_contentServices);
    injector.Get(_contentServer);
    injector.Get(_deviceInfo);
}

void FetchAssetBundlesCommand::Execute() {
    if (!_contentServer->IsSet()) {
        LogUtils::Log(*this, "No content server set: playing on the shipped and cached bundles");
        Finish();
        return;
    }
    const std::string body = AssetBundleFetchData::Make(*_deviceInfo, _gameModel->GetGameWorkspace(),
                                                        _playerModel->GetLoadedAssetBundleDataList())
                                 .ConvertToJson();
    // The command is not retained here, so the two callbacks keep it alive while the request runs.
    auto self = engine::SharedFrom(this);
    EndingRoutine::Start(*_updateProvider,
                         AssetBundleApiUtils::FetchRequest(_contentServices, _contentServer, body,
                                                           [self](std::shared_ptr<AssetBundleFetchResult> result) {
                                                               self->HandOn(std::move(result));
                                                           }),
                         [self] { self->Finish(); });
}

void FetchAssetBundlesCommand::HandOn(std::shared_ptr<AssetBundleFetchResult> result) {
    // With no entries, Finish dispatches here and sets the flag; the end callback's own Finish
    // then returns at once.
    if (!result || result->data.empty()) {
        Finish();
        return;
    }
    // Set before the dispatch, so the end callback does not also report the downloads as finished
    // when they have only been asked for.
    hasEnded = true;
    _assetBundleSignals->DownloadAssetBundles.Dispatch(result);
}

void FetchAssetBundlesCommand::Finish() {
    if (hasEnded) {
        return;
    }
    hasEnded = true;
    _assetBundleSignals->AssetBundleDownloadFinished.Dispatch();
}

}  // namespace quarry
