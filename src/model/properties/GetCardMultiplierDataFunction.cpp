/*
 * Turns a card id into an earning factor: the player's stack gives the level, the configuration
 * gives the card type, and FactorOf combines the two. A card missing from either gives 1, which
 * leaves a product unchanged.
 */
#include "model/properties/GetCardMultiplierDataFunction.hpp"

#include <cmath>

#include "model/config/CardConfigVO.hpp"
#include "model/lookup/ICardListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/properties/ReportedCardIds.hpp"
#include "model/records/PlayerCardData.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr float kNoFactor = 1.0f;

}  // namespace

void GetCardMultiplierDataFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(playerModel);
    injector.Get(cardListModel);
    injector.Get(reportedCardIds);
}

double GetCardMultiplierDataFunction::Execute(std::string cardConfigId) {
    const std::shared_ptr<PlayerCardData> stack = playerModel->GetCardData(cardConfigId);
    // Not owning a card is an ordinary case and logs nothing, unlike an owned card without
    // configuration below.
    if (!stack) {
        return kNoFactor;
    }
    const std::shared_ptr<CardConfigVO> card = cardListModel->GetCardConfigVO(cardConfigId);
    if (!card) {
        ReportUnknownCard(cardConfigId);
        return kNoFactor;
    }
    return FactorOf(*card, static_cast<float>(stack->level));
}

// Works in single precision; Execute widens the result to double. At level 2 a Common card gives
// 9, Rare 16, Epic 9 + 9 = 18 and Legendary 3 x 16 = 48. At level 0 Epic still gives 2 and
// Legendary 3.
float GetCardMultiplierDataFunction::FactorOf(const CardConfigVO& card, float level) {
    switch (card.type) {
        case CardType::Common:
            return std::pow(3.0f, level);
        case CardType::Rare:
            return std::pow(4.0f, level);
        case CardType::Epic:
            return std::pow(3.0f, level) + std::pow(3.0f, level);
        case CardType::Legendary:
            return 3.0f * std::pow(4.0f, level);
        default:
            return kNoFactor;
    }
}

void GetCardMultiplierDataFunction::ReportUnknownCard(const std::string& cardConfigId) {
    // The injected record of ids decides whether to log, which keeps repeated calls for one card
    // from each adding a line.
    if (reportedCardIds->MarkReported(cardConfigId)) {
        LogUtils::LogError(*this, "The player owns card " + cardConfigId +
                                      ", which is not in the card configuration; it adds no earning factor");
    }
}

}  // namespace quarry
