#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/events/GuardedListenerList.hpp"

namespace engine {

/// Callbacks without arguments that only `Owner` can fire: everyone else may connect and disconnect.
/// Order and errors: see GuardedListenerList.
template <typename Owner>
class CallbackList {
public:
    using ListenerId = engine::ListenerId;

    [[nodiscard]] ListenerId Connect(std::function<void()> callback) {
        const ListenerId id = nextId++;
        callbacks.Add(id, std::move(callback));
        return id;
    }
    /// Unknown or already disconnected ids are ignored.
    void Disconnect(ListenerId id) { callbacks.Remove(id); }
    [[nodiscard]] std::size_t Count() const { return callbacks.Count(); }

private:
    friend Owner;

    void Invoke(std::string_view sender) { callbacks.Call(sender); }

    GuardedListenerList<> callbacks;
    ListenerId nextId = 1;
};

}  // namespace engine
