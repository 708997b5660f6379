#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "model/config/CD_AgentDataList.hpp"
#include "model/config/CD_CardDataList.hpp"
#include "model/config/CD_EnvironmentDataList.hpp"
#include "model/config/CD_ForgeDataList.hpp"
#include "model/config/CD_ForgeUpgradeDataList.hpp"
#include "model/config/CD_GateDataList.hpp"
#include "model/config/CD_LevelDataList.hpp"
#include "model/config/CD_MiningCompleteChestRewards.hpp"
#include "model/config/CD_ResourcesDataList.hpp"
#include "model/config/CD_SpinWheelDataList.hpp"
#include "model/config/CD_StationBarMultiplierDataList.hpp"
#include "model/config/CD_StationCharacterToolsDataList.hpp"
#include "model/config/CD_StationCharactersDataList.hpp"
#include "model/config/CD_StationDataList.hpp"
#include "model/config/CD_StationLevelMultiplierList.hpp"
#include "model/config/CD_TutorialDataList.hpp"

namespace quarry {

/// One station upgrade-bar table with the resource path it was loaded from.
struct NamedStationBarTable {
    std::string_view path;
    std::shared_ptr<CD_StationBarMultiplierDataList> table;
};

/// The configuration assets the data validation reads, each loaded by its resource path (the lookup models' own
/// paths for cards, gifts and levels); a null member is an asset that did not load.
struct ConfigDataSet {
    static constexpr std::string_view kAgentDataPath = "Data/ConfigData/CD_AgentDataList";
    static constexpr std::string_view kStationDataPath = "Data/ConfigData/CD_StationDataList";
    static constexpr std::string_view kResourcesDataPath = "Data/ConfigData/CD_ResourcesDataList";
    static constexpr std::string_view kGateDataPath = "Data/ConfigData/CD_GateDataList";
    static constexpr std::string_view kForgeDataPath = "Data/ConfigData/CD_ForgeDataList";
    static constexpr std::string_view kEnvironmentDataPath = "Data/ConfigData/CD_EnvironmentDataList";
    static constexpr std::string_view kChestRewardsPath = "Data/ConfigData/CD_MiningCompleteChestRewards";
    static constexpr std::string_view kStationCharactersPath = "Data/ConfigData/Station/CD_StationCharactersDataList";
    static constexpr std::string_view kStationCharacterToolsPath =
        "Data/ConfigData/Station/CD_StationCharacterToolsDataList";
    static constexpr std::string_view kForgeUpgradePath = "Data/ConfigData/Upgrade/CD_ForgeUpgradeDataList";
    static constexpr std::string_view kStationLevelMultiplierPath =
        "Data/ConfigData/Upgrade/Stations/CD_StationLevelMultiplier";
    /// The six station upgrade-bar tables.
    static const std::vector<std::string_view>& StationBarTablePaths();

    std::shared_ptr<CD_AgentDataList> agents;
    std::shared_ptr<CD_StationDataList> stations;
    std::shared_ptr<CD_ResourcesDataList> resources;
    std::shared_ptr<CD_GateDataList> gates;
    std::shared_ptr<CD_ForgeDataList> forges;
    std::shared_ptr<CD_EnvironmentDataList> environment;
    std::shared_ptr<CD_CardDataList> cards;
    std::shared_ptr<CD_SpinWheelDataList> spinWheel;
    std::shared_ptr<CD_LevelDataList> levels;
    std::shared_ptr<CD_MiningCompleteChestRewards> chestRewards;
    std::shared_ptr<CD_StationCharactersDataList> stationCharacters;
    std::shared_ptr<CD_StationCharacterToolsDataList> stationCharacterTools;
    std::shared_ptr<CD_ForgeUpgradeDataList> forgeUpgrades;
    std::vector<NamedStationBarTable> stationBarTables;
    std::shared_ptr<CD_StationLevelMultiplierList> stationLevelMultipliers;
    std::shared_ptr<CD_TutorialDataList> tutorial;

    /// Every asset from the resource folder; a missing or malformed one is logged by the load and stays null.
    [[nodiscard]] static ConfigDataSet LoadAll();
};

}  // namespace quarry
