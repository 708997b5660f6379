#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "model/enums/AgeType.hpp"
#include "screens/hud/AgeTagUIReferences.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The top bar's badge of the level number and the age of the world, dressed in the age's sprites.
class AgeTagUI final : public engine::Component {
public:
    /// Shows level index + 1 and the age's text and sprites; an age without a reference logs
    /// "Age Tag UI Reference not found." and changes nothing on screen.
    void Init(std::int32_t levelIndex, AgeType ageType);
    void SetActive(bool active);

    [[nodiscard]] std::int32_t Level() const { return _level; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& LevelText() const { return _txtLevel; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& AgeText() const { return _txtAge; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& AgeBackground() const { return _imgAgeBg; }
    void SetReferences(std::vector<AgeTagUIReferences> references) { _ageTagUIReferences = std::move(references); }

    /// Reads "_txtLevel", "_txtAge", "_imgLevelBg", "_imgAgeBg", "_imgSettingsBg" (paths) and
    /// "_ageTagUIReferences" ({"list": [{"ageType", "ageText", "levelBgSprite", "ageBgSprite",
    /// "settingsBgSprite"} ...]}).
    void ReadFields(const engine::TemplateFields& fields);

private:
    void ReadReferences(const engine::TemplateFields& fields);

    std::shared_ptr<engine::Text> _txtLevel;
    std::shared_ptr<engine::Text> _txtAge;
    std::shared_ptr<engine::Image> _imgLevelBg;
    std::shared_ptr<engine::Image> _imgAgeBg;
    std::shared_ptr<engine::Image> _imgSettingsBg;
    std::vector<AgeTagUIReferences> _ageTagUIReferences;
    std::int32_t _level = 0;
    AgeType _ageType = AgeType::None;
};

}  // namespace quarry
