#pragma once

#include <memory>
#include <string>

#include "model/launcher/ILauncherModel.hpp"
#include "model/signals/AssetBundleSignals.hpp"
#include "screens/splash/SplashScreensView.hpp"
#include "toolkit/Mediator.hpp"

namespace quarry {

/// Hands the splash the record of each download as it starts; an id the launcher has no record of shows an
/// empty record.
class SplashScreensMediator final : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override;
    void OnRegister() override;

private:
    void OnAssetBundleDownloadStarted(const std::string& id);

    std::shared_ptr<SplashScreensView> _view;
    std::shared_ptr<ILauncherModel> _launcherModel;
    std::shared_ptr<AssetBundleSignals> _assetBundleSignals;
};

}  // namespace quarry
