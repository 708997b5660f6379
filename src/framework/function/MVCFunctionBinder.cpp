#include "framework/function/MVCFunctionBinder.hpp"

#include "toolkit/InjectionException.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/Runtime.hpp"

namespace quarry {

void MVCFunctionBinder::Inject(toolkit::Injector& injector) {
    injector.Get(injectionBinder);
    if (injectionBinder && toolkit::Runtime::HasCurrent()) {
        // The binder shares with the binder that holds this function binder: let go of it when the run ends.
        toolkit::Runtime::Current().AtEnd([self = std::weak_ptr<MVCFunctionBinder>(engine::SharedFrom(this))] {
            if (const auto binder = self.lock()) {
                binder->injectionBinder.reset();
            }
        });
    }
}

void MVCFunctionBinder::InjectFunction(toolkit::IInjectable& function) {
    if (!injectionBinder) {
        throw toolkit::InjectionException(toolkit::InjectionExceptionType::NullBinding,
                                          "MVCFunctionBinder has no injection binder: bind it through a context");
    }
    injectionBinder->InjectInto(function);
}

}  // namespace quarry
