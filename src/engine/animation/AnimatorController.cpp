/*
 * Holds the finished state machine as plain lists and answers lookups in them by scanning for an
 * id or name. The JSON route hands the whole description to a reader that lives for one call, so
 * only the reader's problem lines and the controller outlast it.
 */
#include "engine/animation/AnimatorController.hpp"

#include <utility>

#include "engine/animation/AnimatorControllerReader.hpp"

namespace engine {

AnimatorController::AnimatorController(std::vector<AnimatorParameter> parameters, std::vector<AnimatorState> states,
                                       std::vector<AnimatorTransition> anyStateTransitions, std::size_t defaultState)
    : parameters(std::move(parameters)),
      states(std::move(states)),
      anyStateTransitions(std::move(anyStateTransitions)),
      defaultState(defaultState) {}

// Null when the description is no object at all; lesser faults still give a controller.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& description,
                                                                       std::vector<std::string>& problems) {
    return AnimatorControllerReader(problems).Read(description);
}

// The first match wins, so two parameters sharing an id would hide the later one.
std::optional<std::size_t> AnimatorController::FindParameter(AnimatorParameterId id) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].id == id) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace engine
