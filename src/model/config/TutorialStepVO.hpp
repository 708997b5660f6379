#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace quarry {

/// One step of the tutorial list: the level it runs on, its id (its place in the list) and the class that carries
/// it out, by its bare class name.
struct TutorialStepVO {
    std::int32_t level = 0;
    std::int32_t stepId = 0;
    std::string tutorialType;
};

void from_json(const nlohmann::json& json, TutorialStepVO& step);

}  // namespace quarry
