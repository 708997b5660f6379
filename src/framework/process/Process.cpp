/*
 * Resolves the provider through a local shared pointer, because only a weak reference is kept.
 */
#include "framework/process/Process.hpp"

#include "framework/process/IProcessProvider.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void Process::Inject(toolkit::Injector& injector) {
    std::shared_ptr<IProcessProvider> provider;
    injector.Get(provider);
    processProvider = provider;
}

}  // namespace quarry
