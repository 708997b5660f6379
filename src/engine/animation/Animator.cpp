/*
 * Plays a controller's states as a state machine driven by the engine's animation runner.
 * Parameters set by callers are stored in `values`, which runs parallel to the controller's
 * parameter list, and wait there until the next `Advance`. Each advance first takes at most one
 * transition, then moves the playhead and sends the clip events it passed. Event receivers may
 * call back into this animator, so `entries` counts state entries to let the event loop notice
 * that its state was left or restarted.
 */
#include "engine/animation/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/animation/AnimationRunner.hpp"
#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/IMessageReceiver.hpp"

namespace engine {

namespace {

constexpr std::string_view kSender = "Animator";
/// Where the playhead of a state stands before its first advance, so that events at time 0 are reached.
constexpr double kBeforeStart = -1.0;

// An empty name means the caller used an id, so the id is what the message can show.
std::string DescribeParameter(AnimatorParameterId id, std::string_view name) {
    return name.empty() ? "parameter with id " + std::to_string(id) : "parameter \"" + std::string(name) + "\"";
}

std::string_view KindName(AnimatorParameterKind kind) {
    return kind == AnimatorParameterKind::Bool ? "bool" : "trigger";
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    controller = std::move(newController);
    values.clear();
    if (controller) {
        for (const AnimatorParameter& parameter : controller->Parameters()) {
            // One value per parameter, in the controller's order, since conditions index into both
            // lists. A trigger starts unset whatever its default says.
            values.push_back(parameter.kind == AnimatorParameterKind::Bool && parameter.defaultValue);
        }
    }
    EnterState(controller ? controller->DefaultState() : 0);
}

// --- Parameters ---

void Animator::SetBool(std::string_view name, bool value) {
    // The name goes along with its id so that `FindParameter` can compare it; the overloads taking
    // an id pass an empty name, which skips that check.
    Assign(ParameterId(name), name, AnimatorParameterKind::Bool, value);
}

void Animator::SetBool(AnimatorParameterId id, bool value) {
    Assign(id, {}, AnimatorParameterKind::Bool, value);
}

bool Animator::GetBool(std::string_view name) const {
    return Read(ParameterId(name), name, AnimatorParameterKind::Bool);
}

bool Animator::GetBool(AnimatorParameterId id) const {
    return Read(id, {}, AnimatorParameterKind::Bool);
}

void Animator::SetTrigger(std::string_view name) {
    Assign(ParameterId(name), name, AnimatorParameterKind::Trigger, true);
}

void Animator::SetTrigger(AnimatorParameterId id) {
    Assign(id, {}, AnimatorParameterKind::Trigger, true);
}

void Animator::ResetTrigger(std::string_view name) {
    Assign(ParameterId(name), name, AnimatorParameterKind::Trigger, false);
}

void Animator::ResetTrigger(AnimatorParameterId id) {
    Assign(id, {}, AnimatorParameterKind::Trigger, false);
}

std::optional<std::size_t> Animator::FindParameter(AnimatorParameterId id, std::string_view name,
                                                   AnimatorParameterKind kind) const {
    if (!controller) {
        ReportProblem("no controller, so no " + DescribeParameter(id, name));
        return std::nullopt;
    }
    const auto index = controller->FindParameter(id);
    const AnimatorParameter* parameter = index ? &controller->Parameters()[*index] : nullptr;
    // An id match alone is not enough when a name was given: a parameter of another name with the
    // same id counts as missing.
    if (!parameter || (!name.empty() && parameter->name != name)) {
        ReportProblem("the controller has no " + DescribeParameter(id, name));
        return std::nullopt;
    }
    if (parameter->kind != kind) {
        ReportProblem("\"" + parameter->name + "\" is a " + std::string(KindName(parameter->kind)) + ", not a " +
                      std::string(KindName(kind)));
        return std::nullopt;
    }
    return index;
}

void Animator::ReportProblem(const std::string& problem) const {
    Log::Error(kSender, (HasGameObject() ? GetGameObject().GetName() : std::string("(no object)")) + ": " + problem);
}

void Animator::Assign(AnimatorParameterId id, std::string_view name, AnimatorParameterKind kind, bool value) {
    // A failed lookup has already been reported and changes no value; in `Read` it gives false.
    if (const auto index = FindParameter(id, name, kind)) {
        values[*index] = value;
    }
}

bool Animator::Read(AnimatorParameterId id, std::string_view name, AnimatorParameterKind kind) const {
    const auto index = FindParameter(id, name, kind);
    return index && values[*index];
}

void Animator::ClearTriggers() {
    if (!controller) {
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (controller->Parameters()[i].kind == AnimatorParameterKind::Trigger) {
            values[i] = false;
        }
    }
}

// --- State ---

std::string_view Animator::CurrentStateName() const {
    return controller && !controller->States().empty() ? controller->States()[currentState].name : std::string_view{};
}

bool Animator::IsInState(std::string_view name) const {
    return controller && !controller->States().empty() && controller->States()[currentState].name == name;
}

// A state that was entered but not yet played is at 0, even with a clip of length 0, which
// `NormalizedAfter` puts at 1.
float Animator::NormalizedTime() const {
    return hasPlayedState ? static_cast<float>(NormalizedAfter(stateSeconds)) : 0.0f;
}

double Animator::NormalizedAfter(double seconds) const {
    const AnimationClip& clip = controller->States()[currentState].clip;
    if (clip.length <= 0.0f) {
        return 1.0;
    }
    // A looping clip counts its passes instead of wrapping: 5 seconds of a 2-second clip give 2.5,
    // while a clip that does not loop stops at 1.
    const double normalized = seconds / clip.length;
    return clip.isLooping ? normalized : std::min(normalized, 1.0);
}

void Animator::EnterState(std::size_t state) {
    currentState = state;
    stateSeconds = 0.0;
    hasPlayedState = false;
    // Counts entering the same state again too, which comparing `currentState` would miss.
    ++entries;
}

// --- Frames ---

void Animator::OnEnable() {
    // Kept so that `OnDisable` leaves the same runner it joined.
    runner = &GetGameObject().GetScene().GetEngine().Animations();
    runner->Add(*this);
    if (controller) {
        // Enabling starts again from the default state. Bool values outlast the disabled time;
        // triggers were cleared by `OnDisable`.
        EnterState(controller->DefaultState());
    }
}

void Animator::OnDisable() {
    runner->Remove(*this);
    runner = nullptr;
    ClearTriggers();
}

void Animator::Advance(float seconds) {
    if (!controller || controller->States().empty()) {
        return;
    }
    // Transitions are judged on the playhead of the previous advance, and the state entered then
    // plays the whole step in this same one.
    TakeFirstTransitionThatHolds();
    PlayCurrentState(seconds);
}

void Animator::TakeFirstTransitionThatHolds() {
    for (const AnimatorTransition& transition : controller->AnyStateTransitions()) {
        // Transitions from any state come first and win over the state's own. Skipping those to
        // the current state keeps a bool that stays true from restarting it each frame; a state's
        // own transition may still lead back to itself.
        if (transition.target != currentState && Holds(transition)) {
            Take(transition);
            return;
        }
    }
    for (const AnimatorTransition& transition : controller->States()[currentState].transitions) {
        if (Holds(transition)) {
            Take(transition);
            return;
        }
    }
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    // The time of a looping clip keeps growing, so an exit time of 0.9 holds at 0.9 and from then
    // on, not just near the end of each pass.
    if (transition.exitTime && NormalizedTime() < *transition.exitTime) {
        return false;
    }
    // With no conditions this is true, so such a transition depends on its exit time alone, or
    // holds at once without one.
    return std::all_of(
        transition.conditions.begin(), transition.conditions.end(),
        [this](const AnimatorCondition& condition) { return values[condition.parameter] == condition.expected; });
}

void Animator::Take(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        // Only triggers this transition asked for are used up; others stay set for a later
        // transition. Bools are left as they are.
        if (controller->Parameters()[condition.parameter].kind == AnimatorParameterKind::Trigger) {
            values[condition.parameter] = false;
        }
    }
    EnterState(transition.target);
}

void Animator::PlayCurrentState(float seconds) {
    // Taken before the seconds are added, because the events to send are those between the old and
    // the new playhead.
    const double before = hasPlayedState ? NormalizedAfter(stateSeconds) : kBeforeStart;
    // Seconds add up in double, so that N frames of the same step land where N times the step does.
    stateSeconds += seconds;
    hasPlayedState = true;
    SendEventsBetween(controller->States()[currentState].clip, before, NormalizedAfter(stateSeconds));
}

void Animator::SendEventsBetween(const AnimationClip& clip, double before, double after) {
    // Keeps the controller (and so `clip`) alive even if a receiver hands this animator another one.
    const std::shared_ptr<const AnimatorController> playing = controller;
    const std::uint64_t entered = entries;
    // For a looping clip moving from 0.9 to 1.2, passes 0 and 1 are walked: an event at 0.95 is
    // sent in pass 0, then one at 0.1 is reached at 1.1 in pass 1. Without looping only pass 0
    // exists, so a clip resting at its end starts at pass 1 and sends nothing more.
    const double lastPass = clip.isLooping ? std::floor(after) : 0.0;
    for (double pass = std::max(0.0, std::floor(before)); pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : clip.events) {
            const double reached = pass + event.normalizedTime;
            // The start is excluded and the end included, so an event exactly on a frame's
            // playhead is sent in that frame and not again in the next.
            if (reached <= before || reached > after) {
                continue;
            }
            SendEvent(event);
            if (!IsActiveAndEnabled() || entries != entered) {
                return;  // a receiver stopped this animator or moved it to another state
            }
        }
    }
}

// An exception from a receiver is reported here, so the remaining events and the runner's other
// entries still get their turn.
void Animator::SendEvent(const AnimationEvent& event) {
    try {
        SendMessageToComponents(GetGameObject(), event.message);
    } catch (const std::exception& error) {
        ReportProblem("animation event \"" + event.message + "\" threw: " + error.what());
    } catch (...) {
        ReportProblem("animation event \"" + event.message + "\" threw an exception of an unknown type");
    }
}

// --- Template ---

void Animator::ReadFields(const TemplateFields& fields) {
    const nlohmann::json* description = fields.ReadObject("controller");
    // Without a description the animator keeps the controller it has.
    if (!description) {
        return;
    }
    std::vector<std::string> problems;
    // The controller is set before the problems are reported, so they do not keep it from being
    // used.
    SetController(AnimatorController::FromJson(*description, problems));
    for (const std::string& problem : problems) {
        fields.Report("controller", problem);
    }
}

}  // namespace engine
