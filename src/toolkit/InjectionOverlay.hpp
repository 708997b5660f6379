#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "toolkit/Value.hpp"
#include "toolkit/ValueTraits.hpp"

namespace toolkit {

/// Temporary unnamed values offered to one injection (a signal's arguments for its command, a view for its
/// mediator). They win over the binder's bindings and are never bound into it.
class InjectionOverlay {
public:
    /// A later offer for the same key replaces the earlier one.
    void Offer(std::type_index key, Value value);
    template <typename T>
    void Offer(T value) {
        Offer(typeid(KeyTypeOf<T>), Value(std::move(value)));
    }
    void Clear() { entries.clear(); }

    /// The value offered for the key, or null.
    [[nodiscard]] const Value* Find(std::type_index key) const;
    [[nodiscard]] bool IsEmpty() const { return entries.empty(); }

private:
    std::vector<std::pair<std::type_index, Value>> entries;
};

}  // namespace toolkit
