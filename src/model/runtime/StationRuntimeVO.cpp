/*
 * Builds a station's runtime state from its configuration and saved record, and keeps the
 * automated flag in step with the manager card. Initialize settles the station and card type
 * first, because EarnsGold and CreatePrice read them to decide whether earning and price exist and
 * which price class is used. Activate later rewinds the tick length that Initialize created.
 */
#include "model/runtime/StationRuntimeVO.hpp"

#include "model/config/StationConfigVO.hpp"
#include "model/properties/StationArtCommonPrice.hpp"
#include "model/properties/StationCommonRareEarning.hpp"
#include "model/properties/StationDuration.hpp"
#include "model/properties/StationProductionCommonPrice.hpp"
#include "model/properties/StationScienceCommonPrice.hpp"
#include "model/records/PlayerStationData.hpp"

namespace quarry {

void StationRuntimeVO::Initialize(std::int32_t entityLevel, const EntityConfigVO& config,
                                  std::shared_ptr<IEntityView> view, const PlayerEntityBaseData& record,
                                  std::int32_t gameLevelIndex) {
    // Both reference casts run before any field is written, so a mismatched config or record
    // throws and leaves the station unchanged.
    const auto& station = dynamic_cast<const StationConfigVO&>(config);
    const auto& saved = dynamic_cast<const PlayerStationData&>(record);
    // Calls the base setter directly, since this class's override would mark the station automated
    // even when the saved id is empty.
    Base::SetCardConfigId(saved.CardConfigId());
    stationType = station.StationType();
    cardType = station.CardType();
    SetAutomated(!CardConfigId().empty());

    if (EarnsGold()) {
        SetEarning(EarnablePropertyBase::Create<StationCommonRareEarning>(station.EarningValue(), entityLevel,
                                                                          stationType, cardType));
        SetPrice(CreatePrice(station, entityLevel));
    } else {
        // Earning and price become null together, so code that reads them must allow for a station
        // with neither.
        SetEarning(nullptr);
        SetPrice(nullptr);
    }
    // The tick length is created outside the branch, so a station without earning still has one.
    SetDuration(EarnablePropertyBase::Create<StationDuration>(static_cast<double>(station.DurationValue()), entityLevel,
                                                              stationType));

    Base::Initialize(entityLevel, config, std::move(view), record, gameLevelIndex);
}

void StationRuntimeVO::SetCardConfigId(std::string cardConfigId) {
    SetAutomated(true);
    Base::SetCardConfigId(std::move(cardConfigId));
}

void StationRuntimeVO::Activate() {
    if (const std::shared_ptr<quarry::Duration> tickLength = Duration()) {
        tickLength->SetProgress(0.0f);
    }
}

bool StationRuntimeVO::EarnsGold() const {
    switch (stationType) {
        case StationType::Art:
        case StationType::Science:
            return true;
        case StationType::Production:
            return cardType == CardType::Common || cardType == CardType::Rare;
        default:
            return false;
    }
}

std::shared_ptr<Price> StationRuntimeVO::CreatePrice(const StationConfigVO& config, std::int32_t entityLevel) const {
    switch (stationType) {
        case StationType::Art:
            return EarnablePropertyBase::Create<StationArtCommonPrice>(config.PriceValue(), entityLevel);
        case StationType::Science:
            return EarnablePropertyBase::Create<StationScienceCommonPrice>(config.PriceValue(), entityLevel);
        // Only Production stations reach this case, because Initialize calls CreatePrice only
        // after EarnsGold has accepted the type.
        default:
            return EarnablePropertyBase::Create<StationProductionCommonPrice>(config.PriceValue(), entityLevel,
                                                                              stationType);
    }
}

}  // namespace quarry
