#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/config/SafeSerializedScriptableObject.hpp"
#include "model/config/TutorialStepVO.hpp"

namespace quarry {

/// The tutorial's steps in the order they run; a step's id is its place in the list.
class CD_TutorialDataList : public SafeSerializedScriptableObject {
public:
    static constexpr std::string_view kDataPath = "Data/ConfigData/CD_TutorialDataList";

    std::vector<TutorialStepVO> list;

    /// The first step with that id on that level, or nothing.
    [[nodiscard]] const TutorialStepVO* FindStep(std::int32_t stepId, std::int32_t level) const;
};

void from_json(const nlohmann::json& json, CD_TutorialDataList& asset);

}  // namespace quarry
