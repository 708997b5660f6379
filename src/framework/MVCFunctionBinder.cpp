/*
 * Fills the dependencies of function objects through the injection binder that Inject obtains;
 * InjectFunction throws a NullBinding InjectionException while that binder is still missing.
 */
#include "framework/MVCFunctionBinder.hpp"

#include "toolkit/InjectionException.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void MVCFunctionBinder::Inject(toolkit::Injector& injector) {
    injector.Get(injectionBinder);
}

void MVCFunctionBinder::InjectFunction(toolkit::IInjectable& function) {
    if (!injectionBinder) {
        throw toolkit::InjectionException(toolkit::InjectionExceptionType::NullBinding,
                                          "MVCFunctionBinder has no injection binder: bind it through a context");
    }
    injectionBinder->InjectInto(function);
}

}  // namespace quarry
