#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/config/CardConfigVO.hpp"
#include "model/config/ConfigDictionary.hpp"
#include "model/config/SafeSerializedScriptableObject.hpp"

namespace quarry {

/// The manager cards, by configuration id.
class CD_CardDataList : public SafeSerializedScriptableObject {
public:
    ConfigDictionary<CardConfigVO> dict;

    /// The first card whose `configId` is the name, or nothing.
    [[nodiscard]] std::shared_ptr<CardConfigVO> GetCardConfigVO(std::string_view cardConfigName) const;
    /// Authoring: one card per picture, the picture's name being the card's id and key.
    void ConvertToCardVO(const std::vector<std::string>& cardSprites);
};

void from_json(const nlohmann::json& json, CD_CardDataList& asset);

}  // namespace quarry
