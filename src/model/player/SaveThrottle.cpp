/*
 * Limits how often a key is written. A save outside the key's window goes out at once and opens a
 * new window; saves inside it replace one another as a single pending entry, written at the end of
 * the first frame after the window has passed. Pausing and quitting write the pending entries
 * without waiting. A pending entry holds a source that makes its text at writing time, unless the
 * text has been fixed.
 */
#include "model/player/SaveThrottle.hpp"

#include <utility>

#include "engine/storage/SaveStore.hpp"

namespace quarry {

// Keeps a pointer to the engine and hooks that capture `this`, so the engine must outlive the
// throttle and the throttle must not be moved or copied.
SaveThrottle::SaveThrottle(engine::Engine& engine) : engine(&engine) {
    listenerIds.push_back(engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { FlushDue(); }));
    listenerIds.push_back(engine.AddPauseListener([this](bool paused) {
        // Acts on pausing only, not on resuming. A paused application may be ended with no quit
        // event, so this can be the last chance to write.
        if (paused) {
            FlushAll();
        }
    }));
    listenerIds.push_back(engine.AddQuitListener([this] { FlushAll(); }));
}

SaveThrottle::~SaveThrottle() {
    // The hooks would otherwise call into a destroyed object.
    StopListening();
}

void SaveThrottle::StopListening() {
    for (const engine::Engine::ListenerId id : listenerIds) {
        engine->RemoveListener(id);
    }
}

void SaveThrottle::Save(const std::shared_ptr<engine::SaveStore>& store, TextSource jsonData,
                        std::string_view fileKey) {
    const double now = Now();
    if (IsWindowOpen(fileKey, now)) {
        KeepPending(fileKey, PendingText{std::move(jsonData), store});
        return;
    }
    // An entry whose window has passed can still be waiting for the end of the frame; left there,
    // it would be written after this newer text.
    DiscardPending(fileKey);
    Write(std::string(fileKey), PendingText{std::move(jsonData), store}, now);
}

void SaveThrottle::SaveImmediately(engine::SaveStore& store, std::string_view jsonData, std::string_view fileKey) {
    // Drops the waiting entry first, or an older save would later overwrite this one. The key's
    // last saved time is not changed.
    DiscardPending(fileKey);
    static_cast<void>(store.Save(fileKey, jsonData));
}

void SaveThrottle::DiscardPending(std::string_view fileKey) {
    const auto pending = pendingTexts.find(fileKey);
    if (pending != pendingTexts.end()) {
        pendingTexts.erase(pending);
    }
}

std::optional<double> SaveThrottle::GetLastSavedTime(std::string_view fileKey) const {
    const auto found = _lastSavedTime.find(fileKey);
    return found == _lastSavedTime.end() ? std::nullopt : std::optional<double>(found->second);
}

bool SaveThrottle::HasPendingText(std::string_view fileKey) const {
    return pendingTexts.find(fileKey) != pendingTexts.end();
}

void SaveThrottle::FlushDue() {
    if (pendingTexts.empty()) {
        return;
    }
    const double now = Now();
    for (auto it = pendingTexts.begin(); it != pendingTexts.end();) {
        if (IsWindowOpen(it->first, now)) {
            ++it;
            continue;
        }
        // The iterator moves on before its entry is taken out. The entry must leave the map before
        // Write, which puts the key back when the store refuses the text.
        auto node = pendingTexts.extract(it++);
        Write(node.key(), std::move(node.mapped()), now);
    }
}

void SaveThrottle::FixPendingTexts() {
    for (auto& [fileKey, pending] : pendingTexts) {
        // Makes the texts now, so later changes to the records no longer reach these pending
        // saves.
        pending.text = TextSource::Fixed(pending.text.Make());
    }
}

void SaveThrottle::FlushAll() {
    const double now = Now();
    // Works on a detached map, so entries that Write puts back after a failure go into the fresh
    // one and do not disturb the loop.
    auto pending = std::exchange(pendingTexts, {});
    for (auto& [fileKey, text] : pending) {
        Write(fileKey, std::move(text), now);
    }
}

double SaveThrottle::Now() const {
    return engine->MonotonicClock().NowSeconds();
}

bool SaveThrottle::IsWindowOpen(std::string_view fileKey, double now) const {
    const std::optional<double> lastSaved = GetLastSavedTime(fileKey);
    // A key never saved has no window. The window ends exactly at its duration: a key saved at
    // second 100 is due again from 100 + _saveDuration on.
    return lastSaved && now - *lastSaved < _saveDuration;
}

void SaveThrottle::Write(const std::string& fileKey, PendingText pending, double now) {
    // Set even if the save then fails, so a failing store is tried again after a full window and
    // not every frame. It also makes FlushDue skip an entry put back during its own pass.
    _lastSavedTime.insert_or_assign(fileKey, now);
    std::string text = pending.text.Make();
    if (!pending.store->Save(fileKey, text)) {
        // Keeps the text already made, so the retry writes this same state unless a newer save
        // replaces it.
        pending.text = TextSource::Fixed(std::move(text));
        KeepPending(fileKey, std::move(pending));
    }
}

void SaveThrottle::KeepPending(std::string_view fileKey, PendingText pending) {
    const auto found = pendingTexts.find(fileKey);
    if (found != pendingTexts.end()) {
        // The newest save wins, and a key has at most one entry.
        found->second = std::move(pending);
    } else {
        pendingTexts.emplace(std::string(fileKey), std::move(pending));
    }
}

}  // namespace quarry
