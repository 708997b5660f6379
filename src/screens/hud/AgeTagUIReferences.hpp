#pragma once

#include <string>

#include "model/enums/AgeType.hpp"

namespace quarry {

/// How the age tag looks in one age.
struct AgeTagUIReferences {
    AgeType ageType = AgeType::None;
    std::string ageText;
    std::string levelBgSprite;
    std::string ageBgSprite;
    std::string settingsBgSprite;
};

}  // namespace quarry
