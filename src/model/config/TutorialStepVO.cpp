/*
 * Fills one step record from JSON; whether id, level and class name make sense is checked by
 * TutorialStepRules.
 */
#include "model/config/TutorialStepVO.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, TutorialStepVO& step) {
    ConfigJson::Read(json, "level", step.level);
    ConfigJson::Read(json, "stepId", step.stepId);
    ConfigJson::Read(json, "tutorialType", step.tutorialType);
}

}  // namespace quarry
