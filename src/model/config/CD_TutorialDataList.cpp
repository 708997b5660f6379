/*
 * Searches tutorial steps by id and level together, and reads them from JSON.
 */
#include "model/config/CD_TutorialDataList.hpp"

#include <algorithm>

#include "model/config/ConfigJson.hpp"

namespace quarry {

const TutorialStepVO* CD_TutorialDataList::FindStep(std::int32_t stepId, std::int32_t level) const {
    const auto found = std::find_if(list.begin(), list.end(), [stepId, level](const TutorialStepVO& step) {
        return step.stepId == stepId && step.level == level;
    });
    // The pointer refers into the list itself; it is not owned by the caller and may dangle once
    // the list changes.
    return found == list.end() ? nullptr : &*found;
}

void from_json(const nlohmann::json& json, CD_TutorialDataList& asset) {
    from_json(json, static_cast<SafeSerializedScriptableObject&>(asset));
    ConfigJson::Read(json, "list", asset.list);
}

}  // namespace quarry
