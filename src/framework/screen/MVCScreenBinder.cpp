/*
 * Fetches the mediation binder and the screen model by injection, and leaves the storing of screen
 * keys to the model.
 */
#include "framework/screen/MVCScreenBinder.hpp"

#include <utility>

#include "toolkit/Injector.hpp"

namespace quarry {

void MVCScreenBinder::Inject(toolkit::Injector& injector) {
    injector.Get(_mediationBinder);
    injector.Get(_screenModel);
}

void MVCScreenBinder::AddMapping(toolkit::TypeKey screenViewType, std::string screenKey) {
    _screenModel->AddMapping(screenViewType, std::move(screenKey));
}

}  // namespace quarry
