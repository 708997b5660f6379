/*
 * Wires the start-up steps to signals and then sets them going. The signal holders and models are
 * bound first, because the command tables attach to signals inside those holders. Launch fires the
 * first signal, the launch commands run one after another, and the download-finished signal
 * triggers the hand-over. The holders are cross-context, so other contexts can share the same
 * signals.
 */
#include "startup/contexts/LauncherContext.hpp"

#include "framework/context/BindingExtension.hpp"
#include "framework/utility/DebugOptionsRegisterCommand.hpp"
#include "model/launcher/LauncherModel.hpp"
#include "model/signals/AssetBundleSignals.hpp"
#include "model/signals/LauncherSignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/UISignals.hpp"
#include "startup/debug/DebugOptionsModel.hpp"
#include "startup/launcher/FetchAssetBundlesCommand.hpp"
#include "startup/launcher/InitializeStartupBundlesCommand.hpp"
#include "startup/launcher/LauncherFinishedCommand.hpp"
#include "startup/launcher/LoadLocalBundlesCommand.hpp"
#include "startup/launcher/OpenSplashScreenCommand.hpp"

namespace quarry {

void LauncherContext::mapBindings() {
    MVCContext::mapBindings();
    BindSignals();
    BindModels();
    BindLaunchCommands();
    BindFinishCommands();
}

void LauncherContext::Launch() {
    // The seed copy and the fetch both read the player's bundle records, so the player data has to
    // be asked for before the sequence starts.
    _playerSignals->InitData.Dispatch();
    _launcherSignals->Start.Dispatch();
}

void LauncherContext::BindSignals() {
    _launcherSignals = BindingExtension::BindCrossContextSingletonSafely<LauncherSignals>(*injectionBinder);
    _assetBundleSignals = BindingExtension::BindCrossContextSingletonSafely<AssetBundleSignals>(*injectionBinder);
    _playerSignals = BindingExtension::BindCrossContextSingletonSafely<PlayerSignals>(*injectionBinder);
    _uiSignals = BindingExtension::BindCrossContextSingletonSafely<UISignals>(*injectionBinder);
}

void LauncherContext::BindModels() {
    (void)BindingExtension::BindCrossContextSingletonSafely<ILauncherModel, LauncherModel>(*injectionBinder);
    (void)BindingExtension::BindCrossContextSingletonSafely<DebugOptionsModel>(*injectionBinder);
}

void LauncherContext::BindLaunchCommands() {
    // The order matters: the fetch reports the cached versions, and the seed copy may still be
    // adding to them, so it retains the sequence until its routine ends.
    commandBinder->Bind(_launcherSignals->Start)
        .To<OpenSplashScreenCommand>()
        .To<InitializeStartupBundlesCommand>()
        .To<LoadLocalBundlesCommand>()
        .To<FetchAssetBundlesCommand>()
        .InSequence();
}

void LauncherContext::BindFinishCommands() {
    commandBinder->Bind(_assetBundleSignals->AssetBundleDownloadFinished)
        .To<LauncherFinishedCommand>()
        .To<DebugOptionsRegisterCommand<DebugOptionsModel>>();
}

}  // namespace quarry
