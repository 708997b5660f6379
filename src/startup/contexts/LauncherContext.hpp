#pragma once

#include <memory>

#include "framework/context/MVCContext.hpp"

namespace quarry {

class AssetBundleSignals;
class LauncherSignals;
class PlayerSignals;
class UISignals;

/// Start-up: loads the player, runs the launch sequence and hands over to the game when every bundle is ready.
/// It binds no views. Its root is destroyed at the end of the launch, and its bindings end with it: the context
/// must not be the first one.
class LauncherContext final : public MVCContext {
public:
    /// `PlayerSignals.InitData`, then `LauncherSignals.Start`.
    void Launch() override;

    std::shared_ptr<LauncherSignals> _launcherSignals;
    std::shared_ptr<AssetBundleSignals> _assetBundleSignals;
    std::shared_ptr<PlayerSignals> _playerSignals;
    std::shared_ptr<UISignals> _uiSignals;

protected:
    /// The base, then signals, models, the launch sequence and the hand-over.
    void mapBindings() override;

private:
    void BindSignals();
    void BindModels();
    void BindLaunchCommands();
    void BindFinishCommands();
};

}  // namespace quarry
