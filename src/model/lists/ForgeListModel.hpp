#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "model/config/CD_ForgeDataList.hpp"
#include "model/config/CD_ForgeUpgradeDataList.hpp"
#include "model/lists/EarnableEntityListModel.hpp"
#include "model/lists/IForgeListModel.hpp"
#include "model/lists/NodeEntityBaseModel.hpp"

namespace quarry {

class ICardListModel;

/// The forge of the grid. Its upgrade bar is the forge upgrade table; the mine does not change its earning.
class ForgeListModel final
    : public EarnableEntityListModel<NodeEntityBaseModel<ForgeConfigVO, ForgeRuntimeVO, CD_ForgeDataList, IForgeView>>,
      public virtual IForgeListModel {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Loads the forge configuration and its upgrade table; without the table (one error line) the bar
    /// multiplies by 1 and has no multiplier levels.
    void PostConstruct() override;

    /// The base form, then the forge carries the Common forge card when the player owns it: in the saved record
    /// and the value object, in memory only (the record is written with the next write of the forge records).
    std::shared_ptr<ForgeRuntimeVO> AddRuntimeData(std::string_view configId, Vector2Int nodeId,
                                                   std::string_view runtimeId) override;
    [[nodiscard]] std::shared_ptr<ForgeRuntimeVO> GetCurrentForgeRuntimeVO() const override;

    [[nodiscard]] double GetEntityBarMultiplier(
        const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const override;
    [[nodiscard]] double GetEntityBarMultiplier(
        const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) const override;
    /// Always 1.
    [[nodiscard]] double GetLevelMultiplier(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const override;
    [[nodiscard]] std::optional<std::int32_t> GetNextMultiplierLevel(
        const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) const override;
    [[nodiscard]] std::int32_t GetPreviousMultiplierLevel(
        const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) const override;

private:
    using Base =
        EarnableEntityListModel<NodeEntityBaseModel<ForgeConfigVO, ForgeRuntimeVO, CD_ForgeDataList, IForgeView>>;

    /// The card's configuration id, or empty when the player does not own one.
    [[nodiscard]] std::string OwnedForgeCard() const;
    [[nodiscard]] double BarMultiplierAt(const IEntityRuntimeVO* forge) const;

    std::shared_ptr<ICardListModel> _cardListModel;
    std::shared_ptr<CD_ForgeUpgradeDataList> _forgeUpgradeDataList;
};

}  // namespace quarry
