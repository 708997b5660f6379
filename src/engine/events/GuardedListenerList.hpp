#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/events/ListenerList.hpp"

namespace engine {

/// Function listeners the engine calls with P..., each under its own catch; the ids come from the owner.
/// Order: listeners run in the order added. One added while they run first runs next time; one removed while
/// they run (itself included) is not called again in that run. An exception from a listener is logged as an
/// error of the sender and the others still run. No allocation per call.
template <typename... P>
class GuardedListenerList {
public:
    void Add(ListenerId id, std::function<void(P...)> listener) { listeners.AddFunction(id, std::move(listener)); }
    /// False when no listener has that id.
    bool Remove(ListenerId id) { return listeners.Remove(id, callDepth > 0); }
    [[nodiscard]] std::size_t Count() const { return listeners.LiveCount(); }

    void Call(std::string_view sender, P... args) {
        ++callDepth;
        listeners.CallFirstContained(listeners.Size(), sender, args...);
        if (--callDepth == 0) {
            listeners.Compact();
        }
    }

private:
    ListenerList<P...> listeners;
    int callDepth = 0;
};

}  // namespace engine
