#include "framework/context/MVCInjectionBinder.hpp"

#include <typeindex>
#include <utility>
#include <vector>

namespace quarry {

namespace {

using KeyAndName = std::pair<std::type_index, toolkit::BindingName>;

std::vector<KeyAndName> CollectBindings(const toolkit::InjectionBinder& binder, const FrameworkBinder* keeping) {
    std::vector<KeyAndName> collected;
    for (const std::type_index& key : binder.Keys()) {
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

void MVCInjectionBinder::UnbindAll() {
    for (const auto& [key, name] : CollectBindings(*this, this)) {
        Unbind(key, name);
    }
}

void MVCInjectionBinder::UnbindEverything() {
    for (const auto& [key, name] : CollectBindings(*this, nullptr)) {
        Unbind(key, name);
    }
}

}  // namespace quarry
