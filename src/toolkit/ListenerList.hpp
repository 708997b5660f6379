#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace toolkit {

using ListenerId = std::uint64_t;

/// The bytes of a member function pointer: with the object's address, a member listener's identity.
using MethodKey = std::array<std::byte, 16>;

template <typename Method>
[[nodiscard]] MethodKey MethodKeyOf(Method method) {
    static_assert(sizeof(Method) <= sizeof(MethodKey), "member function pointer larger than expected");
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(Method));
    return key;
}

/// The listeners of one kind of a signal, called with P... . A slot is never erased while its signal
/// dispatches: removal flags it and the signal compacts the list once its outermost dispatch ends, so a
/// dispatch walks the first Size() slots it saw at its start (the snapshot) with no copying.
template <typename... P>
class ListenerList {
public:
    using Thunk = void (*)(const void* object, const MethodKey& method, P... args);

    /// The thunk of a member listener `void (M::*)(Params...)`.
    template <typename M, typename... Params>
    static void InvokeMethod(const void* object, const MethodKey& key, P... args) {
        using Method = void (M::*)(Params...);
        Method method{};
        std::memcpy(&method, key.data(), sizeof(Method));
        (static_cast<M*>(const_cast<void*>(object))->*method)(args...);
    }

    [[nodiscard]] std::size_t Size() const { return slots.size(); }
    [[nodiscard]] bool IsEmpty() const { return slots.empty(); }

    /// The id of the live listener (object, method), or 0.
    [[nodiscard]] ListenerId Find(const void* object, const MethodKey& method) const {
        for (const auto& slot : slots) {
            if (!slot->isRemoved && slot->object == object && slot->method == method) {
                return slot->id;
            }
        }
        return 0;
    }
    [[nodiscard]] bool Contains(ListenerId id) const { return IndexOf(id) < slots.size(); }

    void AddMethod(ListenerId id, const void* object, const MethodKey& method, Thunk thunk) {
        slots.push_back(std::make_unique<Slot>(Slot{id, object, method, thunk, {}, false}));
    }
    void AddFunction(ListenerId id, std::function<void(P...)> function) {
        slots.push_back(std::make_unique<Slot>(Slot{id, nullptr, {}, nullptr, std::move(function), false}));
    }

    bool Remove(ListenerId id, bool isDispatching) { return RemoveAt(IndexOf(id), isDispatching); }

    /// Calls the live listeners among the first `count`; a one-time listener is taken off before it is called.
    void CallFirst(std::size_t count, bool isOneTime, P... args) {
        for (std::size_t i = 0; i < count; ++i) {
            // Slots live on the heap: a listener may add listeners (and so grow the vector) during its own call.
            Slot& slot = *slots[i];
            if (slot.isRemoved) {
                continue;
            }
            if (isOneTime) {
                slot.isRemoved = true;
                hasRemoved = true;
            }
            if (slot.thunk != nullptr) {
                slot.thunk(slot.object, slot.method, args...);
            } else {
                slot.function(args...);
            }
        }
    }

    void Compact() {
        if (hasRemoved) {
            std::erase_if(slots, [](const std::unique_ptr<Slot>& slot) { return slot->isRemoved; });
            hasRemoved = false;
        }
    }

private:
    struct Slot {
        ListenerId id;
        const void* object;
        MethodKey method;
        Thunk thunk;
        std::function<void(P...)> function;
        bool isRemoved;
    };

    [[nodiscard]] std::size_t IndexOf(ListenerId id) const {
        const auto found = std::find_if(slots.begin(), slots.end(), [id](const std::unique_ptr<Slot>& slot) {
            return !slot->isRemoved && slot->id == id;
        });
        return static_cast<std::size_t>(found - slots.begin());
    }

    bool RemoveAt(std::size_t index, bool isDispatching) {
        if (index >= slots.size()) {
            return false;
        }
        if (isDispatching) {
            slots[index]->isRemoved = true;
            hasRemoved = true;
        } else {
            slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return true;
    }

    std::vector<std::unique_ptr<Slot>> slots;
    bool hasRemoved = false;
};

}  // namespace toolkit
