#pragma once

#include <typeinfo>

#include "toolkit/BindingName.hpp"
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
        member = Find(typeid(KeyTypeOf<T>), name).template As<T>();
    }

private:
    Injector() = default;
    [[nodiscard]] Value Find(const std::type_info& key, const BindingName& name) const;

    InjectionBinder* binder = nullptr;
    const InjectionOverlay* overlay = nullptr;
};

}  // namespace toolkit
