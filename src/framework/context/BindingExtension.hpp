#pragma once

#include <memory>
#include <type_traits>

#include "toolkit/InjectionBinder.hpp"

namespace quarry {

/// How every model and signal holder is bound: one instance shared by all contexts.
class BindingExtension {
public:
    BindingExtension() = delete;

    /// When the binder sees no binding for `TAbstract` (own or shared), binds it to `TConcrete` as a single
    /// instance shared across contexts; then returns the binder's instance for `TAbstract`. The instance is made
    /// at once, by this binder, so its members resolve against the asking context's own bindings first; later
    /// calls from any context return the same instance without injecting it again. A context with a binding of
    /// its own for `TAbstract` gets that binding's instance, and nothing is shared.
    /// `screenModel = BindingExtension::BindCrossContextSingletonSafely<IScreenModel, ScreenModel>(*injectionBinder);`
    template <typename TAbstract, typename TConcrete>
    static std::shared_ptr<TAbstract> BindCrossContextSingletonSafely(toolkit::InjectionBinder& binder) {
        static_assert(std::is_base_of_v<TAbstract, TConcrete>, "the concrete type must derive from the bound type");
        if (!binder.HasBinding<TAbstract>()) {
            binder.Bind<TAbstract>().template To<TConcrete>().ToSingleton().CrossContext();
        }
        return binder.GetInstance<TAbstract>();
    }

    /// The same with the type bound to itself.
    template <typename TDirect>
    static std::shared_ptr<TDirect> BindCrossContextSingletonSafely(toolkit::InjectionBinder& binder) {
        return BindCrossContextSingletonSafely<TDirect, TDirect>(binder);
    }
};

}  // namespace quarry
