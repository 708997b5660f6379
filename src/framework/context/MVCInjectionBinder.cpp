#include "framework/context/MVCInjectionBinder.hpp"

#include <utility>
#include <vector>

namespace quarry {

namespace {

using KeyAndName = std::pair<toolkit::TypeKey, toolkit::BindingName>;

std::vector<KeyAndName> CollectBindings(const toolkit::InjectionBinder& binder, const FrameworkBinder* keeping) {
    std::vector<KeyAndName> collected;
    for (const toolkit::TypeKey key : binder.Keys()) {
        if (keeping != nullptr && keeping->IsKept(key)) {
            continue;
        }
        for (toolkit::BindingName& name : binder.NamesOf(key)) {
            collected.emplace_back(key, std::move(name));
        }
    }
    return collected;
}

}  // namespace

// Removes the binder's own bindings in two steps, first collecting pairs of key and name and then
// unbinding each pair, so nothing is unbound while the keys are being walked. Passing itself as
// `keeping` spares the kept keys.
void MVCInjectionBinder::UnbindAll() {
    for (const auto& [key, name] : CollectBindings(*this, this)) {
        Unbind(key, name);
    }
}

void MVCInjectionBinder::UnbindEverything() {
    // With null for `keeping` no key is skipped, so the kept ones go too.
    for (const auto& [key, name] : CollectBindings(*this, nullptr)) {
        Unbind(key, name);
    }
}

}  // namespace quarry
