#include "toolkit/InjectionOverlay.hpp"

namespace toolkit {

void InjectionOverlay::Offer(std::type_index key, Value value) {
    for (auto& [offeredKey, offered] : entries) {
        if (offeredKey == key) {
            offered = std::move(value);
            return;
        }
    }
    entries.emplace_back(key, std::move(value));
}

const Value* InjectionOverlay::Find(std::type_index key) const {
    for (const auto& [offeredKey, offered] : entries) {
        if (offeredKey == key) {
            return &offered;
        }
    }
    return nullptr;
}

}  // namespace toolkit
