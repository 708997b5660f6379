/*
 * Resolves one member's value at a time, from the overlay first and then the binder.
 */
#include "toolkit/Injector.hpp"

#include "toolkit/InjectionBinder.hpp"
#include "toolkit/InjectionOverlay.hpp"

namespace toolkit {

Injector::Injector(InjectionBinder& binder, const InjectionOverlay* overlay) : binder(&binder), overlay(overlay) {}

Injector Injector::Clearing() {
    return Injector();
}

const Value& Injector::Find(TypeKey key, const BindingName& name, Value& made) const {
    // Overlay entries carry no name, so a named member goes straight to the binder even when its
    // key was offered.
    if (overlay != nullptr && name.IsNone()) {
        if (const Value* offered = overlay->Find(key)) {
            return *offered;
        }
    }
    return binder->Resolve(key, name, made);
}

}  // namespace toolkit
