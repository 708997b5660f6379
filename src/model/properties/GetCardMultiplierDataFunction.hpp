#pragma once

#include <memory>
#include <string>

#include "framework/function/MVCFunction.hpp"

namespace quarry {

class CardConfigVO;
class ICardListModel;
class IPlayerModel;
class ReportedCardIds;

/// The earning factor of the player's stack of one manager card, by card configuration id, in single precision:
/// Common 3^L, Rare 4^L, Epic 3^L + 3^L, Legendary 3 x 4^L (L the stack's level), any other type 1. A card the
/// player does not own gives 1; so does a stack whose card is not in the configuration (one error line per such
/// id).
class GetCardMultiplierDataFunction final : public MVCFunction<double, std::string> {
public:
    void Inject(toolkit::Injector& injector) override;
    double Execute(std::string cardConfigId) override;

private:
    [[nodiscard]] static float FactorOf(const CardConfigVO& card, float level);
    void ReportUnknownCard(const std::string& cardConfigId);

    std::shared_ptr<IPlayerModel> playerModel;
    std::shared_ptr<ICardListModel> cardListModel;
    std::shared_ptr<ReportedCardIds> reportedCardIds;
};

}  // namespace quarry
