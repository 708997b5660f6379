#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/Engine.hpp"
#include "engine/scene/Object.hpp"
#include "engine/storage/Fwd.hpp"
#include "model/player/TextSource.hpp"

namespace quarry {

/// Spaces the throttled writes of each save key at least 3 seconds apart on the monotonic clock, without losing
/// any: a throttled write inside its key's window becomes the key's one pending text (the latest replaces the one
/// before), written as a throttled write when the window ends. An immediate write of the key discards it.
/// Order: pending texts are checked at the end of every frame and all written when the game pauses or quits.
/// A throttled write hands over how to make its text rather than the text: a write that only replaces the
/// pending one (a health written every frame while a rock is mined) then costs nothing, and the text is made once,
/// when it is written. Whoever changes a part without writing it calls `FixPendingTexts` first, so that what
/// lands is what the latest throttled write held.
/// Whoever builds the contexts makes one throttle for the run, on the engine's monotonic clock and frame hooks, and
/// binds it for the player model.
class SaveThrottle final : public engine::Object {
public:
    static constexpr double _saveDuration = 3.0;

    /// Warning: the engine must outlive the throttle (the throttle removes its hooks when it goes).
    explicit SaveThrottle(engine::Engine& engine);
    ~SaveThrottle() override;
    SaveThrottle(const SaveThrottle&) = delete;
    SaveThrottle& operator=(const SaveThrottle&) = delete;

    /// Writes at once when the key's last throttled write is 3 seconds old or more (or there was none),
    /// else keeps the write pending.
    void Save(const std::shared_ptr<engine::SaveStore>& store, TextSource jsonData, std::string_view fileKey);
    /// Writes at once and discards the key's pending text; the key's window is neither read nor moved.
    void SaveImmediately(engine::SaveStore& store, std::string_view jsonData, std::string_view fileKey);

    /// Monotonic seconds of the key's last throttled write; nothing before the first.
    [[nodiscard]] std::optional<double> GetLastSavedTime(std::string_view fileKey) const;
    [[nodiscard]] bool HasPendingText(std::string_view fileKey) const;

    /// Writes the pending texts whose window has ended.
    void FlushDue();
    /// Writes every pending text now.
    void FlushAll();
    /// Makes every pending text now, as its record stands, so that a change made without a write (the reset at
    /// the end of a level) does not reach the store before the part's next write.
    void FixPendingTexts();

private:
    struct PendingText {
        TextSource text;
        std::shared_ptr<engine::SaveStore> store;
    };

    [[nodiscard]] double Now() const;
    [[nodiscard]] bool IsWindowOpen(std::string_view fileKey, double now) const;
    /// A throttled write: moves the key's window; a text that could not be written stays pending.
    void Write(const std::string& fileKey, PendingText pending, double now);
    /// The latest throttled text of the key replaces the one before.
    void KeepPending(std::string_view fileKey, PendingText pending);
    /// A newer text of the key is being written: the pending one must not land after it.
    void DiscardPending(std::string_view fileKey);
    void StopListening();

    engine::Engine* engine;
    std::vector<engine::Engine::ListenerId> listenerIds;
    std::map<std::string, double, std::less<>> _lastSavedTime;
    std::map<std::string, PendingText, std::less<>> pendingTexts;
};

}  // namespace quarry
