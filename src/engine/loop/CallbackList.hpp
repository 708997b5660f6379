#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/Log.hpp"

namespace engine {

/// Callbacks without arguments that only `Owner` can fire: everyone else may connect and disconnect.
/// Order: callbacks run in the order connected. One connected while they run first runs next time; one
/// disconnected while they run is not called again in that run. An exception from a callback is logged as an
/// error of the owner and the others still run.
template <typename Owner>
class CallbackList {
public:
    using ListenerId = std::uint64_t;

    [[nodiscard]] ListenerId Connect(std::function<void()> callback) {
        const ListenerId id = nextId++;
        entries.push_back({id, std::move(callback), false});
        return id;
    }

    /// Unknown or already disconnected ids are ignored.
    void Disconnect(ListenerId id) {
        for (Entry& entry : entries) {
            if (entry.id == id) {
                entry.isRemoved = true;
            }
        }
        Compact();
    }

    [[nodiscard]] std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(), [](const Entry& entry) { return !entry.isRemoved; }));
    }

private:
    friend Owner;

    struct Entry {
        ListenerId id = 0;
        std::function<void()> callback;
        bool isRemoved = false;
    };

    void Invoke(std::string_view sender) {
        ++invokeDepth;
        // Removal only flags an entry while callbacks run, so the first `count` entries stay in place; each
        // callback runs from a copy because one connected meanwhile may move the list.
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!entries[i].isRemoved) {
                const std::function<void()> callback = entries[i].callback;
                InvokeGuarded(callback, sender);
            }
        }
        --invokeDepth;
        Compact();
    }

    static void InvokeGuarded(const std::function<void()>& callback, std::string_view sender) {
        try {
            callback();
        } catch (const std::exception& error) {
            Log::Error(sender, std::string("Exception in a listener: ") + error.what());
        } catch (...) {
            Log::Error(sender, "Exception of an unknown type in a listener");
        }
    }

    void Compact() {
        if (invokeDepth == 0) {
            entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.isRemoved; }),
                          entries.end());
        }
    }

    std::vector<Entry> entries;
    ListenerId nextId = 1;
    int invokeDepth = 0;
};

}  // namespace engine
