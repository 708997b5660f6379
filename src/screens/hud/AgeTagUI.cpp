/*
 * Dresses the level badge by looking up the given age in a table of texts and sprites. The table
 * comes from the template through ReadFields or from SetReferences, and it has to be filled before
 * Init, which reads it once and does not refresh the badge when the table changes later. Widgets
 * that the template did not supply are skipped one by one, so a badge with only some of its parts
 * still shows those.
 */
#include "screens/hud/AgeTagUI.hpp"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/utils/LogUtils.hpp"

namespace quarry {

namespace {

void SetSprite(const std::shared_ptr<engine::Image>& image, const std::string& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

void SetText(const std::shared_ptr<engine::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

}  // namespace

void AgeTagUI::Init(std::int32_t levelIndex, AgeType ageType) {
    // Level and age are stored before the lookup, so Level() reports the new number even when the
    // age has no entry and the screen keeps the old one. Index 0 is shown as level 1.
    _level = levelIndex + 1;
    _ageType = ageType;
    // The first match wins, so a later entry for the same age has no effect.
    const auto reference = std::find_if(_ageTagUIReferences.begin(), _ageTagUIReferences.end(),
                                        [this](const AgeTagUIReferences& each) { return each.ageType == _ageType; });
    if (reference == _ageTagUIReferences.end()) {
        LogUtils::LogError(*this, "Age Tag UI Reference not found.");
        return;
    }
    SetText(_txtAge, reference->ageText);
    SetSprite(_imgAgeBg, reference->ageBgSprite);
    SetSprite(_imgLevelBg, reference->levelBgSprite);
    SetSprite(_imgSettingsBg, reference->settingsBgSprite);
    SetText(_txtLevel, std::to_string(_level));
}

void AgeTagUI::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void AgeTagUI::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<engine::Text>("_txtLevel", [this](const auto& text) { _txtLevel = text; });
    fields.ReadComponentReference<engine::Text>("_txtAge", [this](const auto& text) { _txtAge = text; });
    fields.ReadComponentReference<engine::Image>("_imgLevelBg", [this](const auto& image) { _imgLevelBg = image; });
    fields.ReadComponentReference<engine::Image>("_imgAgeBg", [this](const auto& image) { _imgAgeBg = image; });
    fields.ReadComponentReference<engine::Image>("_imgSettingsBg",
                                                 [this](const auto& image) { _imgSettingsBg = image; });
    ReadReferences(fields);
}

// A missing table is accepted silently, while one without a "list" array is reported. Entries are
// appended to those already held, in the order of the array.
void AgeTagUI::ReadReferences(const engine::TemplateFields& fields) {
    const nlohmann::json* references = fields.ReadObject("_ageTagUIReferences");
    if (!references) {
        return;
    }
    const auto list = references->find("list");
    if (list == references->end() || !list->is_array()) {
        fields.Report("_ageTagUIReferences", "has no \"list\" array");
        return;
    }
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) {
            fields.Report("_ageTagUIReferences", "holds an entry that is not an object; left out");
            // One bad entry does not cost the rest of the table.
            continue;
        }
        AgeTagUIReferences reference;
        // The defaults cover only a missing key: the age then becomes the enum value 0 and the
        // texts stay empty. The number is cast without a range check, and an entry whose number
        // matches no age passed to Init is simply never found.
        reference.ageType = static_cast<AgeType>(entry.value("ageType", 0));
        reference.ageText = entry.value("ageText", std::string());
        reference.levelBgSprite = entry.value("levelBgSprite", std::string());
        reference.ageBgSprite = entry.value("ageBgSprite", std::string());
        reference.settingsBgSprite = entry.value("settingsBgSprite", std::string());
        _ageTagUIReferences.push_back(std::move(reference));
    }
}

}  // namespace quarry
