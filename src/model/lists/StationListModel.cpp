/*
 * Answers how much a station's earnings are multiplied and where its upgrade bar's next and
 * previous steps lie. PostConstruct loads the tables; each query then casts its entity to a
 * station, picks a bar table by station type and card type, and asks that table with the station's
 * level. The bar multiplier and the step levels go through different choosers, so a station can
 * have the first without the second. The level multiplier is separate: it comes from its own rows
 * and depends on the player's game level, not on the station's.
 */
#include "model/lists/StationListModel.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "model/config/ConfigDataSet.hpp"
#include "model/config/LoadAsset.hpp"

namespace quarry {

namespace {

// Neutral factor, so that a missing table or row leaves a product unchanged.
constexpr double kNoMultiplier = 1.0;

bool IsCommonOrRare(CardType cardType) {
    return cardType == CardType::Common || cardType == CardType::Rare;
}

bool IsEpicOrLegendary(CardType cardType) {
    return cardType == CardType::Epic || cardType == CardType::Legendary;
}

}  // namespace

void StationListModel::PostConstruct() {
    Base::PostConstruct();
    LoadConfigData(ConfigDataSet::kStationDataPath);
    // Unlike the station configuration, these tables stay null when they do not load, so each use
    // has to test its pointer.
    _levelMultiplierDataList = LoadAsset<CD_StationLevelMultiplierList>(ConfigDataSet::kStationLevelMultiplierPath);
    // In the order of StationBarTablePaths.
    const std::vector<std::string_view>& barTables = ConfigDataSet::StationBarTablePaths();
    // The indexes fix the meaning of the paths: reordering them would give stations another
    // group's table without any error. At least six paths are needed.
    _productionCommonRareBarMultiplierDataList = LoadAsset<CD_StationBarMultiplierDataList>(barTables[0]);
    _productionEpicLegendaryBarMultiplierDataList = LoadAsset<CD_StationBarMultiplierDataList>(barTables[1]);
    _scienceCommonRareBarMultiplierDataList = LoadAsset<CD_StationBarMultiplierDataList>(barTables[2]);
    _scienceEpicLegendaryBarMultiplierDataList = LoadAsset<CD_StationBarMultiplierDataList>(barTables[3]);
    _artCommonRareBarMultiplierDataList = LoadAsset<CD_StationBarMultiplierDataList>(barTables[4]);
    _foodCommonRareBarMultiplierDataList = LoadAsset<CD_StationBarMultiplierDataList>(barTables[5]);
}

void StationListModel::Activate(const std::shared_ptr<StationRuntimeVO>& station) {
    if (station) {
        station->Activate();
    }
}

double StationListModel::GetEntityBarMultiplier(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const {
    // The cast gives null for a null pointer and for another kind of entity, and BarMultiplierOf
    // turns both into 1.
    return BarMultiplierOf(dynamic_cast<const StationRuntimeVO*>(earnable.get()));
}

double StationListModel::GetEntityBarMultiplier(const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) const {
    return BarMultiplierOf(dynamic_cast<const StationRuntimeVO*>(upgradeable.get()));
}

double StationListModel::GetLevelMultiplier(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const {
    const auto* station = dynamic_cast<const StationRuntimeVO*>(earnable.get());
    if (!station || !_levelMultiplierDataList) {
        return kNoMultiplier;
    }
    // The index counts from 0 and the rows from 1: at index 2 the rows with `gameLevel` 3 apply.
    const std::int32_t gameLevel = _playerModel->GetGameLevelIndex() + 1;
    const auto& rows = _levelMultiplierDataList->list;
    // The card type must match exactly here: a row for Common does not serve a Rare station,
    // although both share a bar table.
    const auto found = std::find_if(rows.begin(), rows.end(), [station, gameLevel](const StationLevelMultiplier& row) {
        return row.gameLevel == gameLevel && row.cardType == station->CardType() &&
               row.stationType == station->StationType();
    });
    return found != rows.end() ? static_cast<double>(found->levelMultiplier) : kNoMultiplier;
}

std::optional<std::int32_t> StationListModel::GetNextMultiplierLevel(
    const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) const {
    const auto* station = dynamic_cast<const StationRuntimeVO*>(upgradeable.get());
    const CD_StationBarMultiplierDataList* table = MultiplierLevelTableOf(station);
    // A table is returned only for a non-null station, so the dereference needs no test of its
    // own.
    return table ? table->GetNextMultiplierLevel(station->EntityLevel()) : std::nullopt;
}

std::int32_t StationListModel::GetPreviousMultiplierLevel(
    const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) const {
    const auto* station = dynamic_cast<const StationRuntimeVO*>(upgradeable.get());
    const CD_StationBarMultiplierDataList* table = MultiplierLevelTableOf(station);
    // 0 stands for no table, while GetNextMultiplierLevel gives an empty optional in that case.
    return table ? table->GetPreviousMultiplierLevel(station->EntityLevel()) : 0;
}

// The pointer is borrowed: the model's member keeps the table alive, so callers must not store it
// beyond the model. A null result means either that the pair has no table or that its asset did
// not load.
const CD_StationBarMultiplierDataList* StationListModel::BarTableOf(const StationRuntimeVO& station) const {
    const CardType cardType = station.CardType();
    switch (station.StationType()) {
        case StationType::Production:
            return IsCommonOrRare(cardType)      ? _productionCommonRareBarMultiplierDataList.get()
                   : IsEpicOrLegendary(cardType) ? _productionEpicLegendaryBarMultiplierDataList.get()
                                                 : nullptr;
        case StationType::Science:
            return IsCommonOrRare(cardType)      ? _scienceCommonRareBarMultiplierDataList.get()
                   : IsEpicOrLegendary(cardType) ? _scienceEpicLegendaryBarMultiplierDataList.get()
                                                 : nullptr;
        // Art and Food have no table for Epic and Legendary, so an Epic Art station multiplies by
        // 1 at any level.
        case StationType::Art:
            return IsCommonOrRare(cardType) ? _artCommonRareBarMultiplierDataList.get() : nullptr;
        case StationType::Food:
            return IsCommonOrRare(cardType) ? _foodCommonRareBarMultiplierDataList.get() : nullptr;
    }
    // Reached by a station type without a case above.
    return nullptr;
}

// Narrower than BarTableOf: a Rare Food or an Epic Production station can still be multiplied by
// its table but reports no step levels. A Rare Science station passes and gets its Common-Rare
// table.
const CD_StationBarMultiplierDataList* StationListModel::MultiplierLevelTableOf(const StationRuntimeVO* station) const {
    if (!station || !IsCommonOrRare(station->CardType()) || station->StationType() == StationType::Food) {
        return nullptr;
    }
    return BarTableOf(*station);
}

// Shared by both GetEntityBarMultiplier overloads, so that a station gets the same factor
// whichever interface it is seen through.
double StationListModel::BarMultiplierOf(const StationRuntimeVO* station) const {
    const CD_StationBarMultiplierDataList* table = station ? BarTableOf(*station) : nullptr;
    return table ? table->CalculateMultiplier(station->EntityLevel()) : kNoMultiplier;
}

}  // namespace quarry
