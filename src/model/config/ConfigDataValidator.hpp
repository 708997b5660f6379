#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/Vector2Int.hpp"
#include "model/config/ConfigDataSet.hpp"

namespace quarry {

class IFootprintLookup;

/// Checks the loaded configuration against the rules the game relies on (levels reachable and finishable,
/// placements on their grid, agent levels without gaps, cards and gifts that exist, exactly one Common forge card,
/// ascending upgrade rows, unique ids, references that resolve). Bad data is reported, never repaired: one error
/// line per broken rule, and the game goes on with its lookups' own fallbacks.
/// With a footprint lookup it also checks the nodes each placement covers: its origin and its template's markers,
/// turned and scaled as placed (bundle = the configuration's age, template = its lower-case name; decoration by
/// its name as written). A placement whose template is not found is skipped.
class ConfigDataValidator {
public:
    explicit ConfigDataValidator(const ConfigDataSet& data, const IFootprintLookup* footprints = nullptr);

    /// Checks every rule once and returns how many were broken.
    std::size_t Run();
    /// Checks only the nodes the placements cover, for when the templates arrive after the first check.
    std::size_t RunFootprints();

private:
    /// One entity of a level's layout, with what its kind's configuration says of it.
    struct Placement {
        std::string_view kind;
        const LevelNodeEntityData* layout = nullptr;
        /// Nothing when the id is not configured.
        const EntityConfigVO* config = nullptr;
        bool isDecoration = false;
    };

    void CheckAssetsLoaded();
    void CheckUniqueIds();
    void CheckAgentLevels();
    /// A miner of every level must do some mining, and a merged miner at least as much as the two it came from.
    void CheckAgentPowers();
    void CheckLevelIndices();
    void CheckLevels();
    void CheckOneLevelPerScene();
    /// Each level of each scene with its first row: the levels of one scene are laid out one after the other along y.
    void ForEachLevel(const std::function<void(const LevelVO&, std::int64_t)>& check) const;
    void CheckLevel(const LevelVO& level, std::int64_t firstRow);
    void CheckPlacements(const LevelVO& level, std::int64_t firstRow);
    void CheckResourcePlacements(const LevelVO& level);
    void CheckSharedOrigins(const LevelVO& level);
    void CheckFootprints(const LevelVO& level, std::int64_t firstRow);
    [[nodiscard]] std::vector<Placement> PlacementsOf(const LevelVO& level) const;
    /// Nothing when the placement's template is not found.
    [[nodiscard]] std::optional<std::vector<Vector2Int>> CoveredNodes(const Placement& placement) const;
    void CheckEarningStations(const LevelVO& level);
    void CheckPlacementLevels(const LevelVO& level);
    /// Miners mine the gate from the nodes beside it, so at least one of them must stay free of placements.
    void CheckGateApproach(const LevelVO& level, std::int64_t firstRow);
    /// The origin, and the nodes its template covers when the footprints are known.
    [[nodiscard]] std::vector<Vector2Int> NodesOf(const Placement& placement) const;
    void CheckTickLengths();
    void CheckStationCards();
    void CheckForgeCards();
    void CheckGifts();
    void CheckUpgradeRows(std::string_view tableName, const std::vector<EntityUpgradeData>& rows);
    void CheckUpgradeTables();
    void CheckChestRewards();
    void CheckCardRewards(const std::string& owner, const MiningCompleteChestReward& reward);
    void CheckStationCharacters();
    void CheckStationLevelMultipliers();

    template <typename TRecord>
    void CheckListIds(std::string_view assetName, const std::vector<std::shared_ptr<TRecord>>& records);
    template <typename TAsset>
    void CheckDictionaryIds(std::string_view assetName, const std::shared_ptr<TAsset>& asset);

    [[nodiscard]] bool IsLevel(std::int32_t levelIndex) const;
    /// "<kind> \"<id>\" at (x, y)".
    [[nodiscard]] static std::string Describe(const Placement& placement);
    void Report(const std::string& message);

    const ConfigDataSet& data;
    const IFootprintLookup* footprints;
    std::set<std::int32_t> agentLevels;
    std::set<std::int32_t> levelIndices;
    std::set<std::pair<StationType, CardType>> placedStationGroups;
    std::size_t errorCount = 0;
};

}  // namespace quarry
