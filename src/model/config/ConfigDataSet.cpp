/*
 * Collects the game's configuration assets into one set. LoadAll loads them one after another by
 * path and returns the filled set by value. The station bar tables come from a path list of their
 * own, which also fixes their order.
 */
#include "model/config/ConfigDataSet.hpp"

#include "model/config/LoadAsset.hpp"
#include "model/lookup/CardListModel.hpp"
#include "model/lookup/LevelListModel.hpp"
#include "model/lookup/SpinWheelListModel.hpp"

namespace quarry {

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. The views point at string literals, which last as long.
const std::vector<std::string_view>& ConfigDataSet::StationBarTablePaths() {
    static const std::vector<std::string_view> paths{
        "Data/ConfigData/Upgrade/Stations/CD_ProductionCommonRareStationUpgradeDataList",
        "Data/ConfigData/Upgrade/Stations/CD_ProductionEpicLegendaryStationUpgradeDataList",
        "Data/ConfigData/Upgrade/Stations/CD_ScienceCommonRareStationUpgradeDataList",
        "Data/ConfigData/Upgrade/Stations/CD_ScienceEpicLegendaryStationUpgradeDataList",
        "Data/ConfigData/Upgrade/Stations/CD_ArtCommonRareStationUpgradeDataList",
        "Data/ConfigData/Upgrade/Stations/CD_FoodCommonRareStationUpgradeDataList",
    };
    return paths;
}

ConfigDataSet ConfigDataSet::LoadAll() {
    ConfigDataSet data;
    data.agents = LoadAsset<CD_AgentDataList>(kAgentDataPath);
    data.stations = LoadAsset<CD_StationDataList>(kStationDataPath);
    data.resources = LoadAsset<CD_ResourcesDataList>(kResourcesDataPath);
    data.gates = LoadAsset<CD_GateDataList>(kGateDataPath);
    data.forges = LoadAsset<CD_ForgeDataList>(kForgeDataPath);
    data.environment = LoadAsset<CD_EnvironmentDataList>(kEnvironmentDataPath);
    // Cards, spin wheel and levels take their paths from their lookup models, so a path changed
    // there applies here too.
    data.cards = LoadAsset<CD_CardDataList>(CardListModel::kDataPath);
    data.spinWheel = LoadAsset<CD_SpinWheelDataList>(SpinWheelListModel::kDataPath);
    data.levels = LoadAsset<CD_LevelDataList>(LevelListModel::kDataPath);
    data.chestRewards = LoadAsset<CD_MiningCompleteChestRewards>(kChestRewardsPath);
    data.stationCharacters = LoadAsset<CD_StationCharactersDataList>(kStationCharactersPath);
    data.stationCharacterTools = LoadAsset<CD_StationCharacterToolsDataList>(kStationCharacterToolsPath);
    data.forgeUpgrades = LoadAsset<CD_ForgeUpgradeDataList>(kForgeUpgradePath);
    // Six paths give six entries in the same order; reordering the list moves the tables'
    // positions.
    for (const std::string_view path : StationBarTablePaths()) {
        // The path is stored beside its table, because the tables share one type and nothing else
        // in the entry tells them apart.
        data.stationBarTables.push_back({path, LoadAsset<CD_StationBarMultiplierDataList>(path)});
    }
    data.stationLevelMultipliers = LoadAsset<CD_StationLevelMultiplierList>(kStationLevelMultiplierPath);
    data.tutorial = LoadAsset<CD_TutorialDataList>(CD_TutorialDataList::kDataPath);
    return data;
}

}  // namespace quarry
