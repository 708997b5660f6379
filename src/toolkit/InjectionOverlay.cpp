/*
 * Keeps at most one entry per key in a list searched from the front; an entry answers with its
 * lent pointer when that is set, otherwise with its own stored value.
 */
#include "toolkit/InjectionOverlay.hpp"

#include <utility>

namespace toolkit {

void InjectionOverlay::Offer(TypeKey key, Value value) {
    Entry& entry = EntryFor(key);
    entry.offered = std::move(value);
    // Without this reset an earlier Lend for the key would still win in Find.
    entry.lent = nullptr;
}

void InjectionOverlay::Lend(TypeKey key, const Value& value) {
    EntryFor(key).lent = &value;
}

const Value* InjectionOverlay::Find(TypeKey key) const {
    for (const Entry& entry : entries) {
        if (entry.key == key) {
            return entry.lent != nullptr ? entry.lent : &entry.offered;
        }
    }
    return nullptr;
}

InjectionOverlay::Entry& InjectionOverlay::EntryFor(TypeKey key) {
    for (Entry& entry : entries) {
        if (entry.key == key) {
            return entry;
        }
    }
    return entries.emplace_back(Entry{key, {}, nullptr});
}

}  // namespace toolkit
