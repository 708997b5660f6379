/*
 * Splits a script into two queues, one for absolute frames and one for frames from the level
 * start, and on each poll plays whatever is due by the current frame. Just the heads of the queues
 * are compared, so each must come in frame order already.
 */
#include "app/ScriptPlayer.hpp"

#include <utility>

#include "engine/time/Clock.hpp"

namespace quarry {

ScriptPlayer::ScriptPlayer(const std::vector<InputScriptEvent>& events, const engine::Clock& clock,
                           LevelStartFrame levelStartFrame, Producer produce)
    : clock(clock), levelStartFrame(std::move(levelStartFrame)), produce(std::move(produce)) {
    for (const InputScriptEvent& event : events) {
        (event.frame.IsFromLevelStart() ? fromLevelStart : absolute).events.push_back(event);
    }
}

std::optional<std::int64_t> ScriptPlayer::NextDue(const Queue& queue) const {
    if (queue.next == queue.events.size()) {
        return std::nullopt;
    }
    const FrameReference& frame = queue.events[queue.next].frame;
    return frame.IsFromLevelStart() ? frame.Resolve(levelStartFrame()) : frame.Resolve(std::nullopt);
}

ScriptPlayer::Queue* ScriptPlayer::NextToPlay(std::int64_t frame) {
    const std::optional<std::int64_t> absoluteDue = NextDue(absolute);
    const std::optional<std::int64_t> levelDue = NextDue(fromLevelStart);
    const bool isAbsoluteDue = absoluteDue && *absoluteDue <= frame;
    const bool isLevelDue = levelDue && *levelDue <= frame;
    // With heads due at 40 and 38 in frame 40, the level event of 38 goes first; at 40 and 40 the
    // absolute one does.
    if (isAbsoluteDue && (!isLevelDue || *absoluteDue <= *levelDue)) {
        return &absolute;
    }
    return isLevelDue ? &fromLevelStart : nullptr;
}

void ScriptPlayer::Poll(std::vector<engine::InputEvent>& events) {
    const std::int64_t frame = clock.FrameCount();
    while (Queue* queue = NextToPlay(frame)) {
        const InputScriptEvent& event = queue->events[queue->next];
        // Moving on first is fine for `event`: the queues' vectors do not change after
        // construction, so the reference holds.
        ++queue->next;
        produce(event, events);
    }
}

bool ScriptPlayer::HasEnded() const {
    return absolute.next == absolute.events.size() && fromLevelStart.next == fromLevelStart.events.size();
}

}  // namespace quarry
