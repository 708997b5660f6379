/*
 * Runs the base view's injection first, then requests the pool by type.
 */
#include "framework/pool/MVCPoolView.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void MVCPoolView::Inject(toolkit::Injector& injector) {
    MVCView::Inject(injector);
    injector.Get(Pool);
}

}  // namespace quarry
