/*
 * Passes the services a caller has supplied to the runtime's shared injection binder, each under
 * its own type. A source left null is skipped, so this code makes no binding for its type and
 * leaves the binder as it was there.
 */
#include "startup/GameSources.hpp"

#include "engine/analytics/AnalyticsClient.hpp"
#include "engine/debug/DebugConsole.hpp"
#include "engine/platform/GuidSource.hpp"
#include "engine/platform/IDeviceInfo.hpp"
#include "engine/platform/RandomSource.hpp"
#include "engine/storage/PreferencesStore.hpp"
#include "engine/storage/SaveStore.hpp"
#include "engine/time/IWallClock.hpp"
#include "model/player/SaveThrottle.hpp"
#include "startup/content/ContentServerSetting.hpp"
#include "startup/content/ContentServices.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/Runtime.hpp"

namespace quarry {

namespace {

// T is deduced from the pointer's declared type, and that type becomes the binding key: a pointer
// declared to an interface is bound under the interface, whichever implementation it holds.
template <typename T>
void BindIfGiven(toolkit::InjectionBinder& binder, const std::shared_ptr<T>& source) {
    if (source) {
        binder.Bind<T>().ToValue(source);
    }
}

}  // namespace

void GameSources::BindInto(toolkit::Runtime& runtime) const {
    toolkit::InjectionBinder& binder = *runtime.SharedBinder();
    BindIfGiven(binder, saveStore);
    BindIfGiven(binder, preferencesStore);
    BindIfGiven(binder, saveThrottle);
    BindIfGiven(binder, wallClock);
    BindIfGiven(binder, random);
    BindIfGiven(binder, guids);
    BindIfGiven(binder, deviceInfo);
    BindIfGiven(binder, debugConsole);
    BindIfGiven(binder, analyticsClient);
    BindIfGiven(binder, contentServices);
    BindIfGiven(binder, contentServer);
}

}  // namespace quarry
