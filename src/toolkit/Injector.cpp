#include "toolkit/Injector.hpp"

#include "toolkit/InjectionBinder.hpp"
#include "toolkit/InjectionOverlay.hpp"

namespace toolkit {

Injector::Injector(InjectionBinder& binder, const InjectionOverlay* overlay) : binder(&binder), overlay(overlay) {}

Injector Injector::Clearing() {
    return Injector();
}

Value Injector::Find(const std::type_info& key, const BindingName& name) const {
    if (overlay != nullptr && name.IsNone()) {
        if (const Value* offered = overlay->Find(key)) {
            return *offered;
        }
    }
    return binder->GetValue(key, name);
}

}  // namespace toolkit
