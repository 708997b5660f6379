#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/InputScriptEvent.hpp"
#include "app/ScriptPlayer.hpp"
#include "model/Vector2Int.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace quarry {

/// A scripted input file (`--script FILE`): a JSON list of events, each due at a frame: a whole number, or
/// "L+N" counted from the frame the first level started in; each of the two kinds is in the order of its frames.
/// Pointer events ("press", "move", "release") name a "screen" point [x, y] or a "ground" point [x, z]; "click" names a
/// "control" by its object path and presses and releases on the middle of its rectangle (with a "screen" key, the
/// path runs from that open screen's object; with a "node" [x, y], from the info panel of the entity on it); "key"
/// names a "key" (see `engine::KeyCodeFromName`).
class InputScript {
public:
    /// Where named controls are looked for: the object of the open screen of a key, and of the info panel of the
    /// entity on a node; each null when there is none.
    struct ControlLookup {
        std::function<engine::GameObject*(std::string_view key)> findScreen;
        std::function<engine::GameObject*(Vector2Int nodeId)> findPanel;
    };

    /// Reads and checks the file; a file that cannot be read, is no JSON, has an unknown event or member, a frame
    /// out of order or a missing or bad point gives nothing, after one error line naming the file and the fault.
    [[nodiscard]] static std::optional<InputScript> Load(const std::filesystem::path& path);
    /// The same for a text; `origin` names it in the error line.
    [[nodiscard]] static std::optional<InputScript> Parse(std::string_view text, std::string_view origin);

    [[nodiscard]] const std::vector<InputScriptEvent>& Events() const { return events; }
    [[nodiscard]] bool HasEventsFromLevelStart() const;

    /// A source that plays the events at their frames in this engine. Ground points and controls are looked up
    /// in the frame they are due; one that cannot be (no main camera, no such active control) is skipped after a
    /// warning line.
    [[nodiscard]] std::shared_ptr<ScriptPlayer> MakeSource(engine::Engine& engine,
                                                           ScriptPlayer::LevelStartFrame levelStartFrame,
                                                           ControlLookup lookup = {}) const;

private:
    explicit InputScript(std::vector<InputScriptEvent> events) : events(std::move(events)) {}

    std::vector<InputScriptEvent> events;
};

}  // namespace quarry
