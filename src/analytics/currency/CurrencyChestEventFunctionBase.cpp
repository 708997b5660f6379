/*
 * Turns a chest reward into the chest keys of the "currency" event. `AddChestForm` expects the
 * base `Execute` to have run, since it edits the `eventData` made there, and leaves sending to its
 * caller. The coin figure may need the function binder, so `Inject` must have run too.
 */
#include "analytics/currency/CurrencyChestEventFunctionBase.hpp"

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsEventParameters.hpp"
#include "gameplay/earning/GetEarningPerSecondFunction.hpp"
#include "model/config/MiningCompleteChestReward.hpp"
#include "model/enums/CardTypeName.hpp"
#include "model/enums/ChestTypeName.hpp"
#include "model/enums/StationTypeName.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/Value.hpp"

namespace quarry {

namespace {

/// The card mapping's key of a reward; empty for a reward of another kind, which the mapping leaves out.
std::string CardKey(const CardReward& card) {
    switch (card.entityType) {
        case EntityType::Station:
            return AnalyticsEventParameters::LowerCase(StationTypeName(card.stationType)) + "_" +
                   AnalyticsEventParameters::LowerCase(CardTypeName(card.cardType));
        // The forge has one key whatever the card's type, so its rewards all add up under it.
        case EntityType::Forge:
            return "forge_common";
        default:
            return {};
    }
}

}  // namespace

void CurrencyChestEventFunctionBase::Inject(toolkit::Injector& injector) {
    CurrencyChangedAnalyticsEventBaseFunction::Inject(injector);
    injector.Get(_functionBinder);
}

void CurrencyChestEventFunctionBase::AddChestForm(CurrencyChangeOperation cause, CurrencyType currencyType,
                                                  const std::shared_ptr<engine::Object>& eventParam) {
    // Without this the amount, 0 for a chest, would stay under the currency's key; for Chest that
    // is "chest", the key the chest's kind takes below.
    eventData.Remove(CurrencyKey(currencyType));
    const auto reward = toolkit::Value(eventParam).As<std::shared_ptr<MiningCompleteChestReward>>();
    AddTextSource(cause);
    eventData.Set("chest", AnalyticsEventParameters::LowerCase(ChestTypeName(reward->chestType)))
        .Set("coin", Coin(*reward))
        .Set("elixir", reward->elixirReward)
        .Set("card", CardText(*reward));
}

double CurrencyChestEventFunctionBase::Coin(const MiningCompleteChestReward& reward) const {
    if (reward.claimedGold) {
        return *reward.claimedGold;
    }
    // A reward without an income part counts as 0 seconds, and the earning function is still run.
    const double incomeSeconds = reward.incomeReward ? reward.incomeReward->incomeSeconds : 0.0;
    return _functionBinder->Run<double, GetEarningPerSecondFunction>(incomeSeconds);
}

std::string CurrencyChestEventFunctionBase::CardText(const MiningCompleteChestReward& reward) {
    nlohmann::ordered_json cards = nlohmann::ordered_json::object();
    if (reward.cardReward) {
        for (const CardReward& card : reward.cardReward->rewards) {
            if (const std::string key = CardKey(card); !key.empty()) {
                // Rewards of 2 and 3 under one key give 0 + 2, then 2 + 3 = 5; the key keeps the
                // place of its first reward.
                cards[key] = cards.value(key, 0) + card.amount;
            }
        }
    }
    return cards.dump();
}

}  // namespace quarry
