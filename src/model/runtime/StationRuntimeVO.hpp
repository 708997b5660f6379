#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/enums/CardType.hpp"
#include "model/enums/StationType.hpp"
#include "model/records/EntityTypeOf.hpp"
#include "model/runtime/EarnableEntityRuntimeVO.hpp"
#include "model/runtime/EntityAssigneeRuntimeVO.hpp"
#include "model/views/IStationView.hpp"

namespace quarry {

class StationConfigVO;

/// A station: mined by agents, earning gold in ticks, upgraded with gold, automated by a manager card.
/// Art and Science stations, and Common or Rare Production stations, earn and have a price; Food stations and
/// Production stations of the other card types have neither (they earn nothing per tick).
class StationRuntimeVO final : public EarnableEntityRuntimeVO<EntityAssigneeRuntimeVO<IStationView>> {
public:
    [[nodiscard]] quarry::EntityType EntityType() const override { return EntityTypeOf<StationRuntimeVO>; }

    /// Order: the saved card id, the configured station and card type, `Automated` when the card id is not
    /// empty; earning and price by station and card type; the tick length; then the mined entity's steps.
    /// Warning: takes a `StationConfigVO` and a `PlayerStationData` (std::bad_cast otherwise).
    void Initialize(std::int32_t entityLevel, const EntityConfigVO& config, std::shared_ptr<IEntityView> view,
                    const PlayerEntityBaseData& record, std::int32_t gameLevelIndex) override;

    /// A manager card put on the station: it becomes automated.
    void SetCardConfigId(std::string cardConfigId) override;

    [[nodiscard]] quarry::StationType StationType() const { return stationType; }
    void SetStationType(quarry::StationType value) { stationType = value; }
    /// The station's rarity group.
    [[nodiscard]] quarry::CardType CardType() const { return cardType; }
    void SetCardType(quarry::CardType value) { cardType = value; }

    /// Starts the running tick over.
    void Activate();

private:
    using Base = EarnableEntityRuntimeVO<EntityAssigneeRuntimeVO<IStationView>>;

    [[nodiscard]] bool EarnsGold() const;
    [[nodiscard]] std::shared_ptr<quarry::Price> CreatePrice(const StationConfigVO& config,
                                                             std::int32_t entityLevel) const;

    quarry::StationType stationType = quarry::StationType::Production;
    quarry::CardType cardType = quarry::CardType::Common;
};

}  // namespace quarry
