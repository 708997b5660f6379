/*
 * Turns a JSON description into a controller in passes whose order matters: parameters first, then
 * states with their clips, then transitions and the default state, which refer to the earlier
 * parts by index. Each reader of a part checks its entry, and on a fault adds a problem line and
 * either drops the part or falls back to a default. The lists built up in the reader are moved
 * into the controller at the end. The description must stay alive throughout, since pointers to
 * its state entries are kept between passes.
 */
#include "engine/animation/AnimatorControllerReader.hpp"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.hpp"

namespace engine {

namespace {

// Static, so that the reference ListAt hands out stays valid after the call.
const nlohmann::json& EmptyList() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

// Null when the key is missing, and also when the entry is no object, as find then returns end.
// The pointer leads into the description itself; nothing is copied.
const nlohmann::json* Member(const nlohmann::json& entry, std::string_view key) {
    const auto found = entry.find(key);
    return found == entry.end() ? nullptr : &*found;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Counts from 1 for people reading the problem lines: index 0 of the states is "state 1".
std::string Numbered(std::string_view what, std::size_t index) {
    return std::string(what) + " " + std::to_string(index + 1);
}

}  // namespace

// Gives null only for a description that is no object. One without states still yields a
// controller, with default state 0 that indexes nothing.
std::shared_ptr<const AnimatorController> AnimatorControllerReader::Read(const nlohmann::json& description) {
    if (!description.is_object()) {
        Report("controller", "is not an object; no controller");
        return nullptr;
    }
    ReportUnknownMembers(description, {"parameters", "states", "defaultState", "anyState"}, "controller");
    const nlohmann::json& parameterList = ListAt(description, "parameters", "controller");
    for (std::size_t i = 0; i < parameterList.size(); ++i) {
        ReadParameter(parameterList[i], Numbered("parameter", i));
    }
    const nlohmann::json& stateList = ListAt(description, "states", "controller");
    for (std::size_t i = 0; i < stateList.size(); ++i) {
        ReadState(stateList[i], Numbered("state", i));
    }
    if (states.empty()) {
        Report("controller", "has no states; its animators play nothing");
    }
    // A second pass over the states, because a transition may lead to a state written further
    // down. It goes through stateEntries and not the written list, as a dropped state shifts the
    // indices: when the second of three is left out, states[1] comes from the third entry.
    for (std::size_t i = 0; i < states.size(); ++i) {
        ReadTransitions(*stateEntries[i], "transitions", "state " + Quoted(states[i].name), true,
                        states[i].transitions);
    }
    std::vector<AnimatorTransition> anyState;
    ReadTransitions(description, "anyState", "anyState", false, anyState);
    // Has to run before the return below, which moves away the states it searches.
    const std::size_t defaultState = ReadDefaultState(description);
    return std::make_shared<const AnimatorController>(std::move(parameters), std::move(states), std::move(anyState),
                                                      defaultState);
}

// The parameter joins the list only after every check, so a dropped one takes up no index: if the
// second of three is left out, the third gets index 1, and conditions refer to it by that.
void AnimatorControllerReader::ReadParameter(const nlohmann::json& entry, const std::string& where) {
    const std::string* name = NameOf(entry, where);
    if (!name) {
        return;
    }
    const std::string described = "parameter " + Quoted(*name);
    ReportUnknownMembers(entry, {"name", "type", "default"}, described);
    AnimatorParameter parameter{*name, AnimatorParameter::IdOf(*name)};
    const nlohmann::json* type = Member(entry, "type");
    // Comparing a JSON value that is no string with text is simply false, so a type such as 5 ends
    // in the problem line below without a separate check.
    if (type && *type == "trigger") {
        parameter.kind = AnimatorParameterKind::Trigger;
    } else if (!type || *type != "bool") {
        Report(described, "has a \"type\" other than \"bool\" or \"trigger\"; left out");
        return;
    }
    // A bad default costs only the default: the parameter itself is kept and starts as false.
    if (const nlohmann::json* value = Member(entry, "default")) {
        if (!value->is_boolean() || parameter.kind == AnimatorParameterKind::Trigger) {
            Report(described, "\"default\" is only true or false, and only for a bool; ignored");
        } else {
            parameter.defaultValue = value->get<bool>();
        }
    }
    // Compared by id and not by name, since lookups at run time go by id and would never reach the
    // second of two different names that hash alike. A repeated name has the same id, so this one
    // search catches both cases.
    const auto clash = std::find_if(parameters.begin(), parameters.end(),
                                    [&](const AnimatorParameter& other) { return other.id == parameter.id; });
    if (clash != parameters.end()) {
        Report(described, clash->name == parameter.name ? "is listed twice; left out"
                                                        : "has the same id as " + Quoted(clash->name) + "; left out");
        return;
    }
    parameters.push_back(std::move(parameter));
}

// Leaves the transitions empty; Read fills them in later. A state without a "clip" is kept with
// the clip's default values, while a faulty clip drops the whole state, and its name is then free
// for a later entry.
void AnimatorControllerReader::ReadState(const nlohmann::json& entry, const std::string& where) {
    const std::string* name = NameOf(entry, where);
    if (!name) {
        return;
    }
    AnimatorState state{*name, {}, {}};
    const std::string described = "state " + Quoted(state.name);
    ReportUnknownMembers(entry, {"name", "clip", "transitions"}, described);
    if (FindState(state.name)) {
        Report(described, "is listed twice; left out");
        return;
    }
    if (const nlohmann::json* clip = Member(entry, "clip"); clip && !ReadClip(*clip, described, state.clip)) {
        return;
    }
    // Both lists grow together, so that stateEntries[i] is always the description of states[i].
    states.push_back(std::move(state));
    stateEntries.push_back(&entry);
}

// The text returned belongs to the description, so callers copy it into what they build. A name
// that is present but empty counts as missing.
const std::string* AnimatorControllerReader::NameOf(const nlohmann::json& entry, const std::string& where) {
    const nlohmann::json* name = entry.is_object() ? Member(entry, "name") : nullptr;
    if (!entry.is_object()) {
        Report(where, "is not an object; left out");
    } else if (!name || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        Report(where, "has no \"name\" text; left out");
    } else {
        return &name->get_ref<const std::string&>();
    }
    return nullptr;
}

// Fills the state's clip directly and may leave it half read when it returns false; the caller
// then discards the state. Faults in the loop flag or in single events don't fail the clip.
bool AnimatorControllerReader::ReadClip(const nlohmann::json& entry, const std::string& where, AnimationClip& clip) {
    if (!entry.is_object()) {
        Report(where, "\"clip\" is not an object; state left out");
        return false;
    }
    ReportUnknownMembers(entry, {"length", "loop", "events"}, where + " clip");
    const nlohmann::json* length = Member(entry, "length");
    // The type is tested before the value because get throws on anything that is no number. The
    // value is compared as the float that will be stored, so a length of 1e-50, which rounds to 0,
    // is refused too.
    if (!length || !length->is_number() || length->get<float>() <= 0.0f) {
        Report(where, "clip \"length\" is not a number of seconds above 0; state left out");
        return false;
    }
    clip.length = length->get<float>();
    if (const nlohmann::json* loop = Member(entry, "loop")) {
        if (loop->is_boolean()) {
            clip.isLooping = loop->get<bool>();
        } else {
            Report(where, "clip \"loop\" is not true or false; the clip plays once");
        }
    }
    const nlohmann::json& events = ListAt(entry, "events", where + " clip");
    for (std::size_t i = 0; i < events.size(); ++i) {
        ReadEvent(events[i], where + " " + Numbered("event", i), clip);
    }
    // Equal times keep their written order.
    std::stable_sort(clip.events.begin(), clip.events.end(), [](const AnimationEvent& a, const AnimationEvent& b) {
        return a.normalizedTime < b.normalizedTime;
    });
    return true;
}

void AnimatorControllerReader::ReadEvent(const nlohmann::json& entry, const std::string& where, AnimationClip& clip) {
    if (!entry.is_object()) {
        Report(where, "is not an object; left out");
        return;
    }
    ReportUnknownMembers(entry, {"time", "message"}, where);
    const nlohmann::json* time = Member(entry, "time");
    const nlohmann::json* message = Member(entry, "message");
    // Both ends are allowed: 0 is the clip's start and 1 its end.
    if (!time || !time->is_number() || time->get<float>() < 0.0f || time->get<float>() > 1.0f) {
        Report(where, "\"time\" is not a number from 0 to 1; left out");
    } else if (!message || !message->is_string() || message->get_ref<const std::string&>().empty()) {
        Report(where, "has no \"message\" text; left out");
    } else {
        clip.events.push_back({time->get<float>(), message->get<std::string>()});
    }
}

void AnimatorControllerReader::ReadTransitions(const nlohmann::json& owner, std::string_view key,
                                               const std::string& where, bool allowsExitTime,
                                               std::vector<AnimatorTransition>& transitions) {
    const nlohmann::json& list = ListAt(owner, key, where);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Numbers follow the written list, so after a dropped "transition 1" the next is still
        // reported as "transition 2". The order of those kept is the order in which an animator
        // tries them.
        if (auto transition = ReadTransition(list[i], where + " " + Numbered("transition", i), allowsExitTime)) {
            transitions.push_back(std::move(*transition));
        }
    }
}

// All or nothing: one bad member drops the transition, since keeping it without a condition or
// exit time would let it be taken more readily than written.
std::optional<AnimatorTransition> AnimatorControllerReader::ReadTransition(const nlohmann::json& entry,
                                                                           const std::string& where,
                                                                           bool allowsExitTime) {
    if (!entry.is_object()) {
        Report(where, "is not an object; left out");
        return std::nullopt;
    }
    ReportUnknownMembers(entry, {"to", "when", "exitTime"}, where);
    const nlohmann::json* to = Member(entry, "to");
    // A missing or non-text "to", an unknown name and the name of a state left out earlier all end
    // here alike.
    const auto target = to && to->is_string() ? FindState(to->get_ref<const std::string&>()) : std::nullopt;
    if (!target) {
        Report(where, "\"to\" names no state; left out");
        return std::nullopt;
    }
    AnimatorTransition transition{*target, {}, std::nullopt};
    const nlohmann::json* when = Member(entry, "when");
    if (when && !ReadConditions(*when, where, transition)) {
        return std::nullopt;
    }
    if (const nlohmann::json* exitTime = Member(entry, "exitTime")) {
        // Any-state transitions come with allowsExitTime false, so for them even a valid number is
        // refused. There is no upper limit: 2.5 means halfway through a looping clip's third pass.
        if (!allowsExitTime || !exitTime->is_number() || exitTime->get<float>() < 0.0f) {
            Report(where, allowsExitTime ? "\"exitTime\" is not a number from 0 up; left out"
                                         : "\"exitTime\" belongs to a state's own transitions; left out");
            return std::nullopt;
        }
        transition.exitTime = exitTime->get<float>();
    }
    // Tested once both members are read, because an empty "when" object passes ReadConditions and
    // is fine beside an exit time, but alone leaves nothing to wait for.
    if (transition.conditions.empty() && !transition.exitTime) {
        Report(where, "has neither \"when\" nor \"exitTime\", so it would be taken at once; left out");
        return std::nullopt;
    }
    return transition;
}

// May return false with some conditions already added; the caller then drops the transition as a
// whole.
bool AnimatorControllerReader::ReadConditions(const nlohmann::json& when, const std::string& where,
                                              AnimatorTransition& transition) {
    if (!when.is_object()) {
        Report(where, "\"when\" is not an object of parameter names and values; left out");
        return false;
    }
    for (const auto& item : when.items()) {
        const std::string& name = item.key();
        const nlohmann::json& value = item.value();
        const auto found = std::find_if(parameters.begin(), parameters.end(),
                                        [&](const AnimatorParameter& p) { return p.name == name; });
        if (found == parameters.end()) {
            Report(where, "\"when\" names " + Quoted(name) + ", which is no parameter; left out");
            return false;
        }
        const bool isTrigger = found->kind == AnimatorParameterKind::Trigger;
        // A trigger can only be waited for, so false is refused for it, while a bool may be tested
        // for either value.
        if (!value.is_boolean() || (isTrigger && !value.get<bool>())) {
            Report(where, "\"when\" wants " + Quoted(name) + (isTrigger ? " to be true" : " to be true or false") +
                              "; left out");
            return false;
        }
        transition.conditions.push_back({static_cast<std::size_t>(found - parameters.begin()), value.get<bool>()});
    }
    return true;
}

// Falls back to the first state kept, which need not be the first one written.
std::size_t AnimatorControllerReader::ReadDefaultState(const nlohmann::json& description) {
    const nlohmann::json* name = Member(description, "defaultState");
    if (!name) {
        return 0;
    }
    if (const auto state = name->is_string() ? FindState(name->get_ref<const std::string&>()) : std::nullopt) {
        return *state;
    }
    Report("controller", "\"defaultState\" names no state; starting in the first");
    return 0;
}

std::optional<std::size_t> AnimatorControllerReader::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

// Always gives something that can be looped over, so callers need no case for a missing list.
// Missing is silent; a value of another type is reported.
const nlohmann::json& AnimatorControllerReader::ListAt(const nlohmann::json& owner, std::string_view key,
                                                       const std::string& where) {
    const nlohmann::json* list = Member(owner, key);
    if (!list) {
        return EmptyList();
    }
    if (!list->is_array()) {
        Report(where, Quoted(key) + " is not a list; left out");
        return EmptyList();
    }
    return *list;
}

// Only for entries already known to be objects; the callers check that first.
void AnimatorControllerReader::ReportUnknownMembers(const nlohmann::json& entry,
                                                    std::initializer_list<std::string_view> known,
                                                    const std::string& where) {
    for (const auto& item : entry.items()) {
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
            Report(where, "unknown member " + Quoted(item.key()) + "; ignored");
        }
    }
}

// Gives lines such as: state "Run" transition 2: "to" names no state; left out.
void AnimatorControllerReader::Report(const std::string& where, std::string_view problem) {
    problems.push_back(where + ": " + std::string(problem));
}

}  // namespace engine
