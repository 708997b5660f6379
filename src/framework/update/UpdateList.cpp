/*
 * Subscribers sit in one vector that may grow while it is walked but shrinks only when no dispatch
 * is running. Dispatch opens a DispatchScope, which numbers the pass and raises the nesting depth;
 * Remove and Clear read that depth to choose between erasing at once and marking. The scope's
 * destructor erases the marked entries when the depth is back at zero.
 */
#include "framework/update/UpdateList.hpp"

#include <algorithm>
#include <utility>

#include "engine/log/ContainedCall.hpp"

namespace quarry {

UpdateList::DispatchScope::DispatchScope(UpdateList& list) : list(list) {
    ++list.dispatchDepth;
    ++list.dispatchCount;
}

UpdateList::DispatchScope::~DispatchScope() {
    // An inner dispatch leaves the marked entries in place: erasing them would shift the indexes
    // that the outer one is still walking.
    if (--list.dispatchDepth == 0) {
        list.Compact();
    }
}

void UpdateList::Add(const UpdateKey& key, std::function<void()> function) {
    auto entry = std::make_unique<Entry>();
    entry->key = key;
    entry->function = std::move(function);
    entries.push_back(std::move(entry));
}

void UpdateList::Add(std::shared_ptr<IScheduledUpdateAction> action) {
    auto entry = std::make_unique<Entry>();
    // The key is taken before the move below, which leaves `action` null.
    entry->key = UpdateKey(action.get(), &IScheduledUpdateAction::Tick);
    entry->action = std::move(action);
    entries.push_back(std::move(entry));
}

bool UpdateList::Remove(const UpdateKey& key) {
    for (auto slot = entries.rbegin(); slot != entries.rend(); ++slot) {
        Entry& entry = **slot;
        if (entry.isRemoved || !(entry.key == key)) {
            continue;
        }
        if (dispatchDepth > 0) {
            MarkRemoved(entry);
        } else {
            // A reverse iterator's base() points one past its element, so stepping on by one first
            // makes base() land on the entry itself.
            entries.erase(std::next(slot).base());
        }
        return true;
    }
    return false;
}

void UpdateList::Clear() {
    // A scheduled action's callbacks usually hold the command that made it, which holds the action: stopping it
    // breaks that loop, since nothing will tick the action again.
    for (const auto& entry : entries) {
        if (entry->action && !entry->isRemoved) {
            entry->action->ResetAction();
        }
    }
    if (dispatchDepth == 0) {
        entries.clear();
        return;
    }
    for (const auto& entry : entries) {
        if (!entry->isRemoved) {
            MarkRemoved(*entry);
        }
    }
}

void UpdateList::Dispatch(std::string_view owner) {
    DispatchScope scope(*this);
    const std::uint64_t dispatch = dispatchCount;
    // The count is fixed here, so an entry added by a callback waits for a dispatch begun later.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries[i];
        // An entry removed during dispatch 5 carries 5: dispatch 5 still calls it, as 5 < 5 is
        // false, while a dispatch 6 nested inside it skips it.
        if (entry.isRemoved && entry.removedAfterDispatch < dispatch) {
            continue;
        }
        // Each entry on its own: a subscriber that throws costs the entries after it nothing.
        engine::CallContained(owner, "an update", [&entry] {
            if (entry.action) {
                entry.action->Tick();
            } else {
                entry.function();
            }
        });
    }
}

std::size_t UpdateList::Count() const {
    return static_cast<std::size_t>(std::count_if(
        entries.begin(), entries.end(), [](const std::unique_ptr<Entry>& entry) { return !entry->isRemoved; }));
}

void UpdateList::MarkRemoved(Entry& entry) {
    entry.isRemoved = true;
    entry.removedAfterDispatch = dispatchCount;
    hasRemoved = true;
}

void UpdateList::Compact() {
    if (hasRemoved) {
        std::erase_if(entries, [](const std::unique_ptr<Entry>& entry) { return entry->isRemoved; });
        hasRemoved = false;
    }
}

}  // namespace quarry
