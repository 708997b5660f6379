/*
 * Has the injector fill `_contextView` with what is bound under `CONTEXT_VIEW`.
 */
#include "framework/mediation/MediatorLite.hpp"

#include "framework/context/ContextKeys.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void MediatorLite::Inject(toolkit::Injector& injector) {
    injector.Get(_contextView, CONTEXT_VIEW);
}

}  // namespace quarry
