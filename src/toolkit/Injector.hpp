#pragma once

#include "toolkit/BindingName.hpp"
#include "toolkit/TypeKey.hpp"
#include "toolkit/Value.hpp"
#include "toolkit/ValueTraits.hpp"

namespace toolkit {

class InjectionBinder;
class InjectionOverlay;

/// Handed to `IInjectable::Inject`: fills each listed member from the overlay (unnamed members only), then the
/// binder's own bindings, then the shared ones. A cleared injector (the reverse step) resets the members instead.
class Injector {
public:
    Injector(InjectionBinder& binder, const InjectionOverlay* overlay);
    /// An injector that gives every listed member its default value.
    [[nodiscard]] static Injector Clearing();

    /// Warning: throws InjectionException when nothing is bound for the member's type and name, and
    /// ValueException when the bound value is not of the member's type.
    template <typename T>
    void Get(T& member, const BindingName& name = {}) {
        if (binder == nullptr) {
            member = T{};
            return;
        }
        Value made;
        member = Find(TypeKey::Of<KeyTypeOf<T>>(), name, made).template As<T>();
    }

private:
    Injector() = default;
    /// The offered or bound value itself, or `made` holding a new instance.
    [[nodiscard]] const Value& Find(TypeKey key, const BindingName& name, Value& made) const;

    InjectionBinder* binder = nullptr;
    const InjectionOverlay* overlay = nullptr;
};

}  // namespace toolkit
