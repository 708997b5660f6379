#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/update/IScheduledUpdateAction.hpp"
#include "framework/update/UpdateKey.hpp"

namespace quarry {

/// One ordered subscriber list of an update provider: plain callbacks and scheduled actions.
/// A dispatch calls the entries present when it begins, in order. An entry removed during a dispatch is still
/// called later in it (unlike a signal's listener); entries are erased only once the outermost dispatch ends, so a
/// dispatch walks the entries by index with no copy and no allocation. An entry that throws is one error line
/// from the list's owner; the entries after it still run.
class UpdateList {
public:
    UpdateList() = default;
    UpdateList(const UpdateList&) = delete;
    UpdateList& operator=(const UpdateList&) = delete;

    void Add(const UpdateKey& key, std::function<void()> function);
    /// The action's key is (action, Tick).
    void Add(std::shared_ptr<IScheduledUpdateAction> action);
    /// Takes off the last entry with this key; false when there is none.
    bool Remove(const UpdateKey& key);
    /// Takes off every entry and stops the scheduled actions among them.
    void Clear();
    /// `owner` names the list in the error line of an entry that throws.
    void Dispatch(std::string_view owner);

    /// Entries not removed.
    [[nodiscard]] std::size_t Count() const;

private:
    struct Entry {
        UpdateKey key;
        std::function<void()> function;
        std::shared_ptr<IScheduledUpdateAction> action;
        bool isRemoved = false;
        /// The last dispatch begun before the removal: dispatches begun later skip the entry.
        std::uint64_t removedAfterDispatch = 0;
    };

    class DispatchScope {
    public:
        explicit DispatchScope(UpdateList& list);
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;
        ~DispatchScope();

    private:
        UpdateList& list;
    };

    void MarkRemoved(Entry& entry);
    void Compact();

    /// Heap slots: a callback may add entries, and so move the vector, while it runs.
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t dispatchCount = 0;
    int dispatchDepth = 0;
    bool hasRemoved = false;
};

}  // namespace quarry
