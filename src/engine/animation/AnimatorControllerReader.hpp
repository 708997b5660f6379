#pragma once

#include <cstddef>
#include <initializer_list>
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

class AnimatorController;

/// Reads the JSON form of an animator controller, one part after the other: parameters, then states with their
/// clips, then the transitions, which may name any state. A bad part is left out with one line in `problems`.
/// Warning: one reader reads one description (`AnimatorController::FromJson` makes one each time).
class AnimatorControllerReader {
public:
    explicit AnimatorControllerReader(std::vector<std::string>& problems) : problems(problems) {}

    [[nodiscard]] std::shared_ptr<const AnimatorController> Read(const nlohmann::json& description);

private:
    /// The entry's "name", after a problem line when the entry is no object or has no name.
    [[nodiscard]] const std::string* NameOf(const nlohmann::json& entry, const std::string& where);
    void ReadParameter(const nlohmann::json& entry, const std::string& where);
    void ReadState(const nlohmann::json& entry, const std::string& where);
    [[nodiscard]] bool ReadClip(const nlohmann::json& entry, const std::string& where, AnimationClip& clip);
    void ReadEvent(const nlohmann::json& entry, const std::string& where, AnimationClip& clip);
    void ReadTransitions(const nlohmann::json& owner, std::string_view key, const std::string& where,
                         bool allowsExitTime, std::vector<AnimatorTransition>& transitions);
    [[nodiscard]] std::optional<AnimatorTransition> ReadTransition(const nlohmann::json& entry,
                                                                   const std::string& where, bool allowsExitTime);
    [[nodiscard]] bool ReadConditions(const nlohmann::json& when, const std::string& where,
                                      AnimatorTransition& transition);
    [[nodiscard]] std::size_t ReadDefaultState(const nlohmann::json& description);
    [[nodiscard]] std::optional<std::size_t> FindState(std::string_view name) const;

    /// The list under `key` (an empty one when missing), after a problem line when it is no list.
    [[nodiscard]] const nlohmann::json& ListAt(const nlohmann::json& owner, std::string_view key,
                                               const std::string& where);
    /// A problem line for every member not among `known` (a mistyped name would otherwise go unnoticed).
    void ReportUnknownMembers(const nlohmann::json& entry, std::initializer_list<std::string_view> known,
                              const std::string& where);
    void Report(const std::string& where, std::string_view problem);

    std::vector<std::string>& problems;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    /// The description of each kept state, for the transitions read once every state is known.
    std::vector<const nlohmann::json*> stateEntries;
};

}  // namespace engine
