#pragma once

#include <vector>

#include "toolkit/TypeKey.hpp"
#include "toolkit/Value.hpp"
#include "toolkit/ValueTraits.hpp"

namespace toolkit {

/// Temporary unnamed values offered to one injection (a signal's arguments for its command, a view for its
/// mediator). They win over the binder's bindings and are never bound into it.
class InjectionOverlay {
public:
    /// A later offer for the same key replaces the earlier one.
    void Offer(TypeKey key, Value value);
    template <typename T>
    void Offer(T value) {
        Offer(TypeKey::Of<KeyTypeOf<T>>(), Value(std::move(value)));
    }
    /// Offers a value that the caller keeps, without a copy.
    /// Warning: the value must outlive every injection through this overlay.
    void Lend(TypeKey key, const Value& value);
    void Clear() { entries.clear(); }

    /// The value offered for the key, or null.
    [[nodiscard]] const Value* Find(TypeKey key) const;
    [[nodiscard]] bool IsEmpty() const { return entries.empty(); }

private:
    struct Entry {
        TypeKey key;
        Value offered;
        const Value* lent = nullptr;
    };

    /// The entry of the key, a new empty one when the key has none.
    Entry& EntryFor(TypeKey key);

    std::vector<Entry> entries;
};

}  // namespace toolkit
