#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/AnimatorParameter.hpp"
#include "engine/animation/IAnimated.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class AnimationRunner;
class TemplateFields;

/// Plays an animator controller on its object: the game sets bools and triggers, the controller's transitions
/// choose the state, and the state's clip sends its events by name to the components of this object
/// (`SendMessageToComponents`).
/// Order: the engine's animation runner advances every enabled animator once per frame, in the animation phase,
/// in the order they were enabled. In each advance the first transition that holds is taken (the any-state
/// transitions first, then the current state's, in written order; at most one), then the current state plays on
/// by the frame's scaled time and sends every event its playhead reached, each pass of a looping clip again.
/// Entering a state counts as reaching its time 0.
/// Disabling the animator (or deactivating its object) freezes it and clears its triggers; enabling it again
/// starts the default state from its beginning, with the bools as they were.
/// A receiver of an event that throws is logged; the animator goes on.
class Animator final : public Component, public IAnimated {
public:
    /// The id of a parameter name, the same for every controller; game code may keep it instead of the name.
    [[nodiscard]] static constexpr AnimatorParameterId ParameterId(std::string_view name) {
        return AnimatorParameter::IdOf(name);
    }

    // --- Controller ---
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& GetController() const { return controller; }
    /// Bools take their defaults, triggers are cleared and the default state starts from its beginning.
    void SetController(std::shared_ptr<const AnimatorController> newController);

    // --- Parameters ---
    /// A name or id the controller does not have as a bool is one error line and changes nothing.
    void SetBool(std::string_view name, bool value);
    void SetBool(AnimatorParameterId id, bool value);
    /// False (after an error line) for a name or id the controller does not have as a bool.
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] bool GetBool(AnimatorParameterId id) const;
    /// Sets the trigger until a transition uses it: setting it again before then changes nothing.
    void SetTrigger(std::string_view name);
    void SetTrigger(AnimatorParameterId id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(AnimatorParameterId id);

    // --- State ---
    /// Empty without a controller or states.
    [[nodiscard]] std::string_view CurrentStateName() const;
    [[nodiscard]] bool IsInState(std::string_view name) const;
    /// How far the current state has played: 1 is the end of its clip, which a clip that plays once holds;
    /// a looping clip counts on (1.5 is halfway through its second pass).
    [[nodiscard]] float NormalizedTime() const;

    /// Field "controller": the controller's JSON form, written in place.
    void ReadFields(const TemplateFields& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float seconds) override;

    [[nodiscard]] std::optional<std::size_t> FindParameter(AnimatorParameterId id, std::string_view name,
                                                           AnimatorParameterKind kind) const;
    void ReportProblem(const std::string& problem) const;
    void Assign(AnimatorParameterId id, std::string_view name, AnimatorParameterKind kind, bool value);
    [[nodiscard]] bool Read(AnimatorParameterId id, std::string_view name, AnimatorParameterKind kind) const;
    void ClearTriggers();
    void EnterState(std::size_t state);
    void TakeFirstTransitionThatHolds();
    [[nodiscard]] bool Holds(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);
    void PlayCurrentState(float seconds);
    void SendEventsBetween(const AnimationClip& clip, double before, double after);
    void SendEvent(const AnimationEvent& event);
    [[nodiscard]] double NormalizedAfter(double seconds) const;

    std::shared_ptr<const AnimatorController> controller;
    /// One value per controller parameter, in its order: a bool's value, or whether a trigger is set.
    std::vector<bool> values;
    std::size_t currentState = 0;
    double stateSeconds = 0.0;
    bool hasPlayedState = false;
    /// Counts state entries, so that a send can tell that a receiver changed the state under it.
    std::uint64_t entries = 0;
    AnimationRunner* runner = nullptr;
};

}  // namespace engine
