/*
 * Lists the forge, gives it the forge card the player owns, and turns its level into the
 * upgrade-bar multiplier. Inject must run before AddRuntimeData, which asks the card model for the
 * card. Both bar multiplier queries meet in BarMultiplierAt, and the next and previous level
 * queries read the same upgrade table that PostConstruct loads.
 */
#include "model/lists/ForgeListModel.hpp"

#include <string>

#include "model/config/CardConfigVO.hpp"
#include "model/config/CardContainerType.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/config/LoadAsset.hpp"
#include "model/lookup/ICardListModel.hpp"
#include "model/records/PlayerCardData.hpp"
#include "model/records/PlayerForgeData.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr double kNoMultiplier = 1.0;

}  // namespace

void ForgeListModel::Inject(toolkit::Injector& injector) {
    Base::Inject(injector);
    injector.Get(_cardListModel);
}

void ForgeListModel::PostConstruct() {
    Base::PostConstruct();
    LoadConfigData(ConfigDataSet::kForgeDataPath);
    _forgeUpgradeDataList = LoadAsset<CD_ForgeUpgradeDataList>(ConfigDataSet::kForgeUpgradePath);
}

std::shared_ptr<ForgeRuntimeVO> ForgeListModel::AddRuntimeData(std::string_view configId, Vector2Int nodeId,
                                                               std::string_view runtimeId) {
    // The base call comes first because the saved record is then looked up by the new forge's
    // runtime id; without a forge there is nothing to give a card to.
    std::shared_ptr<ForgeRuntimeVO> forge = Base::AddRuntimeData(configId, nodeId, runtimeId);
    if (!forge) {
        return nullptr;
    }
    const std::string cardConfigId = OwnedForgeCard();
    if (!cardConfigId.empty()) {
        // Forge records are always written at once, so no pending write of them can carry this change early.
        if (const auto record = _playerModel->GetPlayerEntityData<PlayerForgeData>(forge->RuntimeId())) {
            record->SetCardConfigId(cardConfigId);
        }
        // Outside the record check, so the value object carries the card even when no saved record
        // is found.
        forge->SetCardConfigId(cardConfigId);
    }
    return forge;
}

std::shared_ptr<ForgeRuntimeVO> ForgeListModel::GetCurrentForgeRuntimeVO() const {
    return _runtimeData.empty() ? nullptr : _runtimeData.front();
}

double ForgeListModel::GetEntityBarMultiplier(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const {
    return BarMultiplierAt(earnable.get());
}

double ForgeListModel::GetEntityBarMultiplier(const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) const {
    // BarMultiplierAt reads the level through IEntityRuntimeVO, so the pointer is cast across
    // interfaces; a null pointer, or an object that is no entity, becomes null and gives 1.
    return BarMultiplierAt(dynamic_cast<const IEntityRuntimeVO*>(upgradeable.get()));
}

double ForgeListModel::GetLevelMultiplier(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const {
    static_cast<void>(earnable);
    return kNoMultiplier;
}

std::optional<std::int32_t> ForgeListModel::GetNextMultiplierLevel(
    const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) const {
    // No entity or no table means no next level, told by nullopt; GetPreviousMultiplierLevel
    // answers 0 in the same case.
    if (!upgradeable || !_forgeUpgradeDataList) {
        return std::nullopt;
    }
    return _forgeUpgradeDataList->GetNextMultiplierLevel(upgradeable->EntityLevel());
}

std::int32_t ForgeListModel::GetPreviousMultiplierLevel(
    const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) const {
    if (!upgradeable || !_forgeUpgradeDataList) {
        return 0;
    }
    return _forgeUpgradeDataList->GetPreviousMultiplierLevel(upgradeable->EntityLevel());
}

std::string ForgeListModel::OwnedForgeCard() const {
    CardContainerType slot;
    slot.entityType = EntityType::Forge;
    slot.cardType = CardType::Common;
    const std::shared_ptr<CardConfigVO> card = _cardListModel->GetCardConfigVO(slot);
    // Two checks: the card model names the card for the slot, then the player model must hold data
    // for it. Failing either gives an empty string, which AddRuntimeData takes as no card to set.
    return card && _playerModel->GetCardData(card->configId) ? card->configId : std::string();
}

double ForgeListModel::BarMultiplierAt(const IEntityRuntimeVO* forge) const {
    return forge && _forgeUpgradeDataList ? _forgeUpgradeDataList->CalculateMultiplier(forge->EntityLevel())
                                          : kNoMultiplier;
}

}  // namespace quarry
