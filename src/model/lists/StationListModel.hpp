#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/config/CD_StationBarMultiplierDataList.hpp"
#include "model/config/CD_StationDataList.hpp"
#include "model/config/CD_StationLevelMultiplierList.hpp"
#include "model/lists/AssignableEntityListModel.hpp"
#include "model/lists/EarnableEntityListModel.hpp"
#include "model/lists/IStationListModel.hpp"

namespace quarry {

/// The stations of the grid. A station's upgrade bar is the table of its station type and rarity group:
/// Production and Science have a Common-Rare and an Epic-Legendary table, Art and Food a Common-Rare one only;
/// any other pair (a Prof card type among them) has none and multiplies by 1. Only Common and Rare Art, Science
/// and Production stations show where their multiplier levels lie.
class StationListModel final
    : public EarnableEntityListModel<
          AssignableEntityListModel<StationConfigVO, StationRuntimeVO, CD_StationDataList, IStationView>>,
      public virtual IStationListModel {
public:
    /// Loads the station configuration, the level multipliers and the six bar tables; a table that does not load
    /// (one error line) multiplies by 1.
    void PostConstruct() override;

    void Activate(const std::shared_ptr<StationRuntimeVO>& station) override;

    /// 1 for nothing, for another kind of entity and for a station without a table.
    [[nodiscard]] double GetEntityBarMultiplier(
        const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const override;
    [[nodiscard]] double GetEntityBarMultiplier(
        const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) const override;
    /// The first row of the player's game level (a row's `gameLevel` is the index + 1) for the station's type and
    /// rarity group; 1 without one.
    [[nodiscard]] double GetLevelMultiplier(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const override;
    [[nodiscard]] std::optional<std::int32_t> GetNextMultiplierLevel(
        const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) const override;
    [[nodiscard]] std::int32_t GetPreviousMultiplierLevel(
        const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) const override;

private:
    using Base = EarnableEntityListModel<
        AssignableEntityListModel<StationConfigVO, StationRuntimeVO, CD_StationDataList, IStationView>>;

    /// Nothing when the pair has no table or its table did not load.
    [[nodiscard]] const CD_StationBarMultiplierDataList* BarTableOf(const StationRuntimeVO& station) const;
    /// The bar table, only for the stations that show their multiplier levels.
    [[nodiscard]] const CD_StationBarMultiplierDataList* MultiplierLevelTableOf(const StationRuntimeVO* station) const;
    [[nodiscard]] double BarMultiplierOf(const StationRuntimeVO* station) const;

    std::shared_ptr<CD_StationBarMultiplierDataList> _productionCommonRareBarMultiplierDataList;
    std::shared_ptr<CD_StationBarMultiplierDataList> _productionEpicLegendaryBarMultiplierDataList;
    std::shared_ptr<CD_StationBarMultiplierDataList> _scienceCommonRareBarMultiplierDataList;
    std::shared_ptr<CD_StationBarMultiplierDataList> _scienceEpicLegendaryBarMultiplierDataList;
    std::shared_ptr<CD_StationBarMultiplierDataList> _artCommonRareBarMultiplierDataList;
    std::shared_ptr<CD_StationBarMultiplierDataList> _foodCommonRareBarMultiplierDataList;
    std::shared_ptr<CD_StationLevelMultiplierList> _levelMultiplierDataList;
};

}  // namespace quarry
