/*
 * Looks up, creates and reads manager cards held in a keyed dictionary.
 */
#include "model/config/CD_CardDataList.hpp"

#include <algorithm>

#include "model/config/ConfigJson.hpp"

namespace quarry {

// Scans the values and compares each card's own configId, not its dictionary key; every entry must
// be non-null.
std::shared_ptr<CardConfigVO> CD_CardDataList::GetCardConfigVO(std::string_view cardConfigName) const {
    const auto& cards = dict.Values();
    const auto found = std::find_if(cards.begin(), cards.end(),
                                    [cardConfigName](const auto& card) { return card->configId == cardConfigName; });
    return found == cards.end() ? nullptr : *found;
}

void CD_CardDataList::ConvertToCardVO(const std::vector<std::string>& cardSprites) {
    for (const std::string& sprite : cardSprites) {
        auto card = std::make_shared<CardConfigVO>();
        card->sprite = sprite;
        card->configId = sprite;
        // The key is copied from the sprite name while ownership of the card moves into the
        // dictionary.
        dict.Add(sprite, std::move(card));
    }
}

void from_json(const nlohmann::json& json, CD_CardDataList& asset) {
    from_json(json, static_cast<SafeSerializedScriptableObject&>(asset));
    ConfigJson::Read(json, "dict", asset.dict);
}

}  // namespace quarry
