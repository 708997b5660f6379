#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimatorParameter.hpp"
#include "engine/animation/AnimatorState.hpp"
#include "engine/animation/AnimatorTransition.hpp"

namespace engine {

/// An animation state machine as data: parameters, states with their clips, and transitions. It never changes
/// once made, so every animator playing it can share one.
class AnimatorController {
public:
    /// Warning: `defaultState` indexes `states` (unless there are none); transitions and conditions index the states
    /// and parameters given here.
    AnimatorController(std::vector<AnimatorParameter> parameters, std::vector<AnimatorState> states,
                       std::vector<AnimatorTransition> anyStateTransitions, std::size_t defaultState);

    /// The controller a JSON description gives (its form is in docs/content.md). A bad part is left out and
    /// described by one line added to `problems`; the rest is kept.
    [[nodiscard]] static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& description,
                                                                            std::vector<std::string>& problems);

    // --- Parameters ---
    [[nodiscard]] const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    /// The index of the parameter with that id.
    [[nodiscard]] std::optional<std::size_t> FindParameter(AnimatorParameterId id) const;

    // --- States ---
    [[nodiscard]] const std::vector<AnimatorState>& States() const { return states; }
    [[nodiscard]] std::optional<std::size_t> FindState(std::string_view name) const;
    /// The state an animator starts in.
    [[nodiscard]] std::size_t DefaultState() const { return defaultState; }
    /// Transitions tried from every state before the state's own; one that leads to the current state is passed over.
    [[nodiscard]] const std::vector<AnimatorTransition>& AnyStateTransitions() const { return anyStateTransitions; }

private:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    std::size_t defaultState;
};

}  // namespace engine
