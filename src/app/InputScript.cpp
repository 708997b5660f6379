/*
 * Turns a JSON list of timed events into engine input. Load reads the file and Parse has
 * ReadEvents run one EventReader per entry; the first fault is thrown as a ScriptFault and ends in
 * one error line, so a script is taken whole or not at all. MakeSource then gives the events to a
 * ScriptPlayer with a callback to Produce. Screens, controls and ground points are looked up only
 * in that callback, against the scene as it is then, and an event whose target is not found is
 * skipped with a warning.
 */
#include "app/InputScript.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/camera/Camera.hpp"
#include "engine/camera/Display.hpp"
#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "InputScript";

using Kind = InputScriptEvent::Kind;
using Space = InputScriptEvent::Space;

// A new kind needs an entry here, a case in both EventReader::Read and Produce, and its name in
// the message of ReadKind, which lists the names by hand.
constexpr std::array<std::pair<std::string_view, Kind>, 5> kKinds{{
    {"press", Kind::Press},
    {"move", Kind::Move},
    {"release", Kind::Release},
    {"click", Kind::Click},
    {"key", Kind::Key},
}};

/// What is wrong with a script, for its one error line.
class ScriptFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The frame of the last event read of each kind: absolute frames and frames from the level start are each in
/// order, and the two only meet once the level starts.
struct LastFrames {
    // Empty until the first event of its kind has been read, so that event has nothing to be
    // compared with.
    std::optional<FrameReference> absolute;
    std::optional<FrameReference> fromLevelStart;
};

/// Reads one entry of the list; the members it has read are crossed off, so that the rest can be refused.
class EventReader {
public:
    // Keeps a reference to the entry, so a reader must not outlive the parsed list. `number`
    // counts from 1 and serves only the error text.
    EventReader(const nlohmann::json& entry, std::size_t number) : entry(entry), number(number) {
        if (!entry.is_object()) {
            Fail("is not an object");
        }
    }

    InputScriptEvent Read(LastFrames& last) {
        InputScriptEvent event;
        event.frame = ReadFrame(last);
        event.kind = ReadKind();
        switch (event.kind) {
            case Kind::Press:
            case Kind::Move:
            case Kind::Release:
                ReadPoint(event);
                break;
            case Kind::Click:
                event.control = ReadText("control");
                // For a click "screen" is the key of a screen; for a press, move or release the
                // same member is a point of two numbers.
                event.screenKey = Take("screen") ? ReadScreenKey() : std::string();
                event.panelNode = Take("node") ? std::optional<Vector2Int>(ReadPanelNode()) : std::nullopt;
                // ReadScreenKey refuses an empty key, so an empty one here can only mean that the
                // member was absent.
                if (!event.screenKey.empty() && event.panelNode) {
                    Fail("names both a \"screen\" and a \"node\"");
                }
                break;
            case Kind::Key:
                event.key = ReadKey();
                break;
        }
        // Has to come last: it compares the entry with the names that the reads above have crossed
        // off.
        RefuseUnreadMembers();
        return event;
    }

private:
    // Never returns, which is why ReadKind can end in it without a return value. Parse puts the
    // file's name in front, giving "FILE: event 3 is not an object".
    [[noreturn]] void Fail(const std::string& fault) const {
        throw ScriptFault("event " + std::to_string(number) + " " + fault);
    }

    // Gives null for an absent member, and otherwise a pointer into the entry. The name is crossed
    // off before its value is checked, so a wrong value is reported by the caller and not as an
    // unknown member.
    const nlohmann::json* Take(std::string_view key) {
        const auto found = entry.find(std::string(key));
        if (found == entry.end()) {
            return nullptr;
        }
        read.emplace_back(key);
        return &*found;
    }

    FrameReference ReadFrame(LastFrames& last) {
        const nlohmann::json* frame = Take("frame");
        std::optional<FrameReference> value;
        // Zero, a negative number, 2.5 and a missing member all leave `value` empty and meet in
        // the one error below. Text goes through FrameReference::Parse, so "120" means the same as
        // 120.
        if (frame && frame->is_number_integer() && frame->get<std::int64_t>() >= 1) {
            value = FrameReference::Absolute(frame->get<std::int64_t>());
        } else if (frame && frame->is_string()) {
            value = FrameReference::Parse(frame->get<std::string>());
        }
        if (!value) {
            Fail("needs a \"frame\": a whole number from 1, or \"L+N\" counted from the first level start");
        }
        // Each kind is compared only with its own predecessor. Frames 10, "L+5", 12 pass, while
        // 10, "L+5", 8 fail because 8 comes before 10; equal frames are allowed.
        std::optional<FrameReference>& previous = value->IsFromLevelStart() ? last.fromLevelStart : last.absolute;
        if (previous && value->Number() < previous->Number()) {
            Fail("is at frame " + value->ToText() + ", before frame " + previous->ToText() + " of the event before it");
        }
        previous = value;
        return *value;
    }

    Kind ReadKind() {
        const std::string name = ReadText("event");
        for (const auto& [kindName, kind] : kKinds) {
            if (kindName == name) {
                return kind;
            }
        }
        Fail("has an unknown event \"" + name + "\" (known: press, move, release, click, key)");
    }

    // Empty text is refused like a missing member, so an event that has been read holds a real
    // name here.
    std::string ReadText(std::string_view key) {
        const nlohmann::json* text = Take(key);
        if (!text || !text->is_string() || text->get<std::string>().empty()) {
            Fail("needs a \"" + std::string(key) + "\" text");
        }
        return text->get<std::string>();
    }

    // Called only after Take has found "screen", so `at` finds it too.
    std::string ReadScreenKey() const {
        const nlohmann::json& key = entry.at("screen");
        if (!key.is_string() || key.get<std::string>().empty()) {
            Fail("has a \"screen\" that is not a screen's key");
        }
        return key.get<std::string>();
    }

    Vector2Int ReadPanelNode() const {
        const nlohmann::json& node = entry.at("node");
        // JSON numbers written with a fraction are not integers to the library, so [2.0, 3] is
        // refused although its values are whole.
        if (!node.is_array() || node.size() != 2 || !node[0].is_number_integer() || !node[1].is_number_integer()) {
            Fail("has a \"node\" that is not two whole numbers");
        }
        return {node[0].get<std::int32_t>(), node[1].get<std::int32_t>()};
    }

    void ReadPoint(InputScriptEvent& event) {
        const nlohmann::json* screen = Take("screen");
        const nlohmann::json* ground = Take("ground");
        // Equal null tests mean that either both points were given or neither was; both cases are
        // refused.
        if ((screen == nullptr) == (ground == nullptr)) {
            Fail("needs one point: \"screen\" [x, y] or \"ground\" [x, z]");
        }
        event.space = screen ? Space::Screen : Space::Ground;
        const nlohmann::json& point = screen ? *screen : *ground;
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
            Fail(std::string("has a \"") + (screen ? "screen" : "ground") + "\" point that is not two numbers");
        }
        // For a ground point the second number is z, although it is stored in `y`; ScreenPointOf
        // puts it back in its place.
        event.point = {point[0].get<float>(), point[1].get<float>()};
    }

    engine::KeyCode ReadKey() {
        const std::string name = ReadText("key");
        const std::optional<engine::KeyCode> key = engine::KeyCodeFromName(name);
        if (!key) {
            Fail("has an unknown key \"" + name + "\"");
        }
        return *key;
    }

    // Catches misspelt members, and also those that belong to another kind, such as a "key" in a
    // press.
    void RefuseUnreadMembers() const {
        for (const auto& item : entry.items()) {
            if (std::find(read.begin(), read.end(), item.key()) == read.end()) {
                Fail("has an unknown member \"" + item.key() + "\"");
            }
        }
    }

    const nlohmann::json& entry;
    std::size_t number;
    std::vector<std::string> read;
};

std::vector<InputScriptEvent> ReadEvents(std::string_view text) {
    // With exceptions turned off the parser returns a discarded value for bad text, so the fault
    // can be worded like the others.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded()) {
        throw ScriptFault("is not JSON");
    }
    if (!list.is_array()) {
        throw ScriptFault("is not a list of events");
    }
    std::vector<InputScriptEvent> events;
    // Shared by all the readers of one script, since the order of frames is checked from entry to
    // entry.
    LastFrames last;
    for (std::size_t i = 0; i < list.size(); ++i) {
        events.push_back(EventReader(list[i], i + 1).Read(last));
    }
    return events;
}

// Only writes the warning; the caller does the skipping by returning no point.
void Skip(engine::Engine& engine, const std::string& why) {
    engine::Log::Warning(
        kSender, "frame " + std::to_string(engine.GetClock().FrameCount()) + ": " + why + "; the event is skipped");
}

// A screen point is used as written. A ground point goes through the main camera at the moment of
// playing, so the same event can land on other pixels once the camera has moved.
std::optional<engine::Vector2> ScreenPointOf(engine::Engine& engine, const InputScriptEvent& event) {
    if (event.space == Space::Screen) {
        return event.point;
    }
    const engine::Camera* camera = engine.GetDisplay().MainCamera();
    if (!camera) {
        Skip(engine, "no main camera sees the ground point");
        return std::nullopt;
    }
    // The ground is the plane of height 0. The third screen coordinate is dropped, as input needs
    // only two.
    const engine::Vector3 screen = camera->WorldToScreenPoint({event.point.x, 0.0f, event.point.y});
    return engine::Vector2{screen.x, screen.y};
}

// The first part of the path names a root object and the rest goes to FindChild in one piece:
// "Hud/Top/Pause" looks for "Top/Pause" under the root "Hud".
engine::GameObject* FindObject(engine::Scene& scene, std::string_view path) {
    const std::size_t slash = path.find('/');
    engine::GameObject* root = scene.FindRoot(std::string(path.substr(0, slash)));
    // A path without a slash is the root itself. It has to return here, because npos + 1 wraps to
    // 0 and the whole path would be sought below the root.
    if (!root || slash == std::string_view::npos) {
        return root;
    }
    return root->FindChild(path.substr(slash + 1));
}

// With a node or a screen the control's path starts below that panel or screen; with neither it
// starts at a scene root. A lookup function that was not supplied counts as nothing found.
const engine::GameObject* FindControl(engine::Engine& engine, const InputScriptEvent& event,
                                      const InputScript::ControlLookup& lookup) {
    if (event.panelNode) {
        const engine::GameObject* panel = lookup.findPanel ? lookup.findPanel(*event.panelNode) : nullptr;
        return panel ? panel->FindChild(event.control) : nullptr;
    }
    if (event.screenKey.empty()) {
        return FindObject(engine.GetScene(), event.control);
    }
    const engine::GameObject* screen = lookup.findScreen ? lookup.findScreen(event.screenKey) : nullptr;
    return screen ? screen->FindChild(event.control) : nullptr;
}

/// How the control is named in the line of a skipped click.
std::string ControlName(const InputScriptEvent& event) {
    if (event.panelNode) {
        return ToString(*event.panelNode) + ": " + event.control;
    }
    return event.screenKey.empty() ? event.control : event.screenKey + ": " + event.control;
}

std::optional<engine::Vector2> ControlMiddle(engine::Engine& engine, const InputScriptEvent& event,
                                             const InputScript::ControlLookup& lookup) {
    const engine::GameObject* control = FindControl(engine, event, lookup);
    const auto rect = control ? control->GetComponent<engine::RectTransform>() : nullptr;
    // A control that was not found, one without a RectTransform and one that is inactive all end
    // in the same warning. `rect` is only set when `control` is, so the second test cannot meet a
    // null control.
    if (!rect || !control->IsActiveInHierarchy()) {
        engine::Log::Warning(kSender, "control \"" + ControlName(event) + "\" not shown at frame " +
                                          std::to_string(engine.GetClock().FrameCount()) + "; the event is skipped");
        return std::nullopt;
    }
    return rect->ScreenCorners().Center();
}

// Appends to `events` and leaves what is already there. One script event gives no input when its
// target is not found, two for a click, and one otherwise.
void Produce(engine::Engine& engine, const InputScript::ControlLookup& lookup, const InputScriptEvent& event,
             std::vector<engine::InputEvent>& events) {
    using engine::InputEvent;
    switch (event.kind) {
        case Kind::Press:
        case Kind::Move:
        case Kind::Release:
            if (const auto point = ScreenPointOf(engine, event)) {
                events.push_back(event.kind == Kind::Press  ? InputEvent::Press(*point)
                                 : event.kind == Kind::Move ? InputEvent::Move(*point)
                                                            : InputEvent::Release(*point));
            }
            break;
        case Kind::Click:
            if (const auto middle = ControlMiddle(engine, event, lookup)) {
                // Press and release go in together, at a middle worked out once, so the control
                // cannot move between the two.
                events.push_back(InputEvent::Press(*middle));
                events.push_back(InputEvent::Release(*middle));
            }
            break;
        case Kind::Key:
            events.push_back(InputEvent::Key(event.key));
            break;
    }
}

}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path) {
    // Opened as binary so that the parser gets the bytes unchanged. An empty file opens well and
    // then fails in Parse as "is not JSON".
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::Log::Error(kSender, path.string() + " cannot be read");
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return Parse(text, path.string());
}

// `origin` only names the source in the error line. An empty list is no fault and gives a script
// without events.
std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view origin) {
    try {
        return InputScript(ReadEvents(text));
    } catch (const ScriptFault& fault) {
        engine::Log::Error(kSender, std::string(origin) + ": " + fault.what());
        return std::nullopt;
    }
}

bool InputScript::HasEventsFromLevelStart() const {
    return std::any_of(events.begin(), events.end(),
                       [](const InputScriptEvent& event) { return event.frame.IsFromLevelStart(); });
}

std::shared_ptr<ScriptPlayer> InputScript::MakeSource(engine::Engine& engine,
                                                      ScriptPlayer::LevelStartFrame levelStartFrame,
                                                      ControlLookup lookup) const {
    // The callback holds the engine by reference, so the engine must outlive the player; the
    // lookup is moved into the callback and lives as long as it does.
    return std::make_shared<ScriptPlayer>(
        events, engine.GetClock(), std::move(levelStartFrame),
        [&engine, lookup = std::move(lookup)](const InputScriptEvent& event,
                                              std::vector<engine::InputEvent>& produced) {
            Produce(engine, lookup, event, produced);
        });
}

}  // namespace quarry
