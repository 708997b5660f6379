#include "framework/context/MVCImplicitBinder.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void MVCImplicitBinder::Inject(toolkit::Injector& injector) {
    injector.Get(injectionBinder);
    injector.Get(mediationBinder);
}

}  // namespace quarry
