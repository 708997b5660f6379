/*
 * Execute dispatches the download-finished signal without downloading anything and without Retain,
 * so the command itself waits for nothing.
 */
#include "startup/launcher/PendingFetchAssetBundlesCommand.hpp"

#include "model/signals/AssetBundleSignals.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void PendingFetchAssetBundlesCommand::Inject(toolkit::Injector& injector) {
    MVCCommand<>::Inject(injector);
    injector.Get(_assetBundleSignals);
}

void PendingFetchAssetBundlesCommand::Execute() {
    _assetBundleSignals->AssetBundleDownloadFinished.Dispatch();
}

}  // namespace quarry
