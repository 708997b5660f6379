/*
 * Listens for downloads starting and passes the launcher's matching record to the splash view,
 * which then reads progress from it by itself.
 */
#include "screens/splash/SplashScreensMediator.hpp"

#include "model/launcher/DownloadAssetBundleVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void SplashScreensMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_launcherModel);
    injector.Get(_assetBundleSignals);
}

void SplashScreensMediator::OnRegister() {
    Mediator::OnRegister();
    Listen(_assetBundleSignals->AssetBundleDownloadStarted, &SplashScreensMediator::OnAssetBundleDownloadStarted);
}

void SplashScreensMediator::OnAssetBundleDownloadStarted(const std::string& id) {
    std::shared_ptr<DownloadAssetBundleVO> record = _launcherModel->GetData(id);
    // The view treats a null record as nothing to show, so an unknown id gets a default-built one
    // instead.
    _view->SetDownloadingAssetBundleVO(record ? std::move(record) : std::make_shared<DownloadAssetBundleVO>());
}

}  // namespace quarry
