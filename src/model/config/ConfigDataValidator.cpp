/*
 * Cross-checks the loaded configuration tables against one another and against the level layouts,
 * and turns what breaks a rule into counted error lines in the log. A full run works in a fixed
 * order, because early checks fill shared sets (agent levels, level indices, placed station
 * groups) that later checks only read. Level checks receive a level with its first row, and see
 * its layout either as separate lists or as one flat list of placements joined to their
 * configurations. An asset that did not load is reported once, and the checks that need it then
 * skip themselves, so one failed load does not bring a string of false errors. A second entry
 * point repeats the footprint check alone, without touching the shared sets.
 */
#include "model/config/ConfigDataValidator.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>

#include "engine/log/Log.hpp"
#include "engine/math/Quaternion.hpp"
#include "model/config/TutorialStepRules.hpp"
#include "model/grid/GridUtils.hpp"
#include "model/grid/IFootprintLookup.hpp"
#include "model/lookup/CardListModel.hpp"
#include "model/lookup/LevelListModel.hpp"
#include "model/lookup/SpinWheelListModel.hpp"

namespace quarry {

namespace {

constexpr std::int32_t kSpinWheelSlots = 8;
/// A margin kept from older rules, where a bubble request for node (0, 0) meant any free slot: shipped layouts keep
/// that node free of slots, so no such request, from a caller still using that form, can be taken for a slot there.
constexpr Vector2Int kSlotFreeNode{0, 0};

// Prints the enum's integer, so a message can also show a value that matches no named enumerator.
template <typename TEnum>
std::string Number(TEnum value) {
    return std::to_string(static_cast<std::int32_t>(value));
}

// The number is the level's own index, which counts from 0. The station multiplier messages count
// game levels from 1, so there the same level reads one higher.
std::string LevelName(const LevelVO& level) {
    return "level " + std::to_string(level.level);
}

std::string LowerCase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// Only Art, Science, and Common or Rare Production stations are given an earning.
bool IsEarningStation(const StationConfigVO& station) {
    const CardType card = station.CardType();
    const StationType type = station.StationType();
    return type == StationType::Art || type == StationType::Science ||
           (type == StationType::Production && (card == CardType::Common || card == CardType::Rare));
}

// Both ranges leave out their upper end: a 5 by 4 grid with first row 10 takes x from 0 to 4 and y
// from 10 to 13. The first row is 64-bit, so adding the grid height to it is done in 64 bits too.
// A grid with a size of 0 contains no node.
bool IsInside(Vector2Int node, Vector2Int gridSize, std::int64_t firstRow) {
    return node.x >= 0 && node.x < gridSize.x && node.y >= firstRow && node.y < firstRow + gridSize.y;
}

}  // namespace

// Reads the layout pointer without a check, so it needs a placement built by PlacementsOf, which
// sets it for each entry.
std::string ConfigDataValidator::Describe(const Placement& placement) {
    return std::string(placement.kind) + " \"" + placement.layout->configId + "\" at " +
           ToString(placement.layout->nodeId);
}

// Keeps a reference to the data and the bare lookup pointer, and copies neither, so both must
// outlive the validator. A null lookup is allowed and turns off the footprint part.
ConfigDataValidator::ConfigDataValidator(const ConfigDataSet& data, const IFootprintLookup* footprints)
    : data(data), footprints(footprints) {}

std::size_t ConfigDataValidator::Run() {
    errorCount = 0;
    CheckAssetsLoaded();
    CheckUniqueIds();
    // Has to run before CheckLevels and CheckGifts: with the agent levels still empty, every cage
    // and every agent gift would be reported as naming an unknown level.
    CheckAgentLevels();
    CheckAgentPowers();
    // Has to run before CheckChestRewards and CheckStationLevelMultipliers, which ask IsLevel
    // about the indices gathered here.
    CheckLevelIndices();
    CheckLevels();
    // Has to follow CheckLevels, which collects the placed station groups. Run earlier, it would
    // loop over an empty set, or over the groups of the previous run, and miss the cards of this
    // data.
    CheckStationCards();
    CheckForgeCards();
    CheckGifts();
    CheckUpgradeTables();
    CheckChestRewards();
    CheckStationCharacters();
    CheckStationLevelMultipliers();
    CheckTickLengths();
    // The tutorial rules hand their messages to Report through the callback, so they count in the
    // returned total like the errors found here.
    TutorialStepRules(data, [this](const std::string& message) { Report(message); }).Check();
    return errorCount;
}

void ConfigDataValidator::CheckAssetsLoaded() {
    // The members are shared pointers of different types, so each is reduced to a loaded flag that
    // one loop can go through. An asset added to the data set needs its own row here, or its
    // failed load goes unnoticed by this check.
    const std::vector<std::pair<std::string_view, bool>> assets{
        {ConfigDataSet::kAgentDataPath, data.agents != nullptr},
        {ConfigDataSet::kStationDataPath, data.stations != nullptr},
        {ConfigDataSet::kResourcesDataPath, data.resources != nullptr},
        {ConfigDataSet::kGateDataPath, data.gates != nullptr},
        {ConfigDataSet::kForgeDataPath, data.forges != nullptr},
        {ConfigDataSet::kEnvironmentDataPath, data.environment != nullptr},
        {CardListModel::kDataPath, data.cards != nullptr},
        {SpinWheelListModel::kDataPath, data.spinWheel != nullptr},
        {LevelListModel::kDataPath, data.levels != nullptr},
        {ConfigDataSet::kChestRewardsPath, data.chestRewards != nullptr},
        {ConfigDataSet::kStationCharactersPath, data.stationCharacters != nullptr},
        {ConfigDataSet::kStationCharacterToolsPath, data.stationCharacterTools != nullptr},
        {ConfigDataSet::kForgeUpgradePath, data.forgeUpgrades != nullptr},
        {ConfigDataSet::kStationLevelMultiplierPath, data.stationLevelMultipliers != nullptr},
        {CD_TutorialDataList::kDataPath, data.tutorial != nullptr},
    };
    for (const auto& [path, isLoaded] : assets) {
        if (!isLoaded) {
            Report("the asset \"" + std::string(path) + "\" did not load");
        }
    }
    for (const NamedStationBarTable& table : data.stationBarTables) {
        if (!table.table) {
            Report("the asset \"" + std::string(table.path) + "\" did not load");
        }
    }
}

void ConfigDataValidator::CheckUniqueIds() {
    // Assets with a dictionary are asked for the duplicate keys it noted itself; the assets that
    // hold a plain list are compared record by record in CheckListIds.
    CheckDictionaryIds("CD_AgentDataList", data.agents);
    CheckDictionaryIds("CD_StationDataList", data.stations);
    CheckDictionaryIds("CD_ResourcesDataList", data.resources);
    CheckDictionaryIds("CD_GateDataList", data.gates);
    CheckDictionaryIds("CD_ForgeDataList", data.forges);
    CheckDictionaryIds("CD_EnvironmentDataList", data.environment);
    CheckDictionaryIds("CD_CardDataList", data.cards);
    if (data.spinWheel) {
        CheckListIds("CD_SpinWheelDataList", data.spinWheel->list);
    }
    if (data.stationCharacters) {
        CheckListIds("CD_StationCharactersDataList", data.stationCharacters->_list);
    }
    if (data.stationCharacterTools) {
        CheckListIds("CD_StationCharacterToolsDataList", data.stationCharacterTools->_list);
    }
}

// Works for an asset type whose dict offers DuplicateKeys. The template is declared in the header
// but defined here, which is enough because its calls are in this source file too.
template <typename TAsset>
void ConfigDataValidator::CheckDictionaryIds(std::string_view assetName, const std::shared_ptr<TAsset>& asset) {
    if (!asset) {
        return;
    }
    for (const std::string& id : asset->dict.DuplicateKeys()) {
        Report(std::string(assetName) + ": the id \"" + id + "\" is used more than once");
    }
}

template <typename TRecord>
void ConfigDataValidator::CheckListIds(std::string_view assetName,
                                       const std::vector<std::shared_ptr<TRecord>>& records) {
    std::set<std::string> seen;
    std::set<std::string> reported;
    for (const auto& record : records) {
        // Reports an id once, however often it recurs. For the ids a, a, a the first enters seen,
        // the second fails there but enters reported and is logged, and the third fails both. The
        // order of the two inserts matters: reported may only be touched once seen has refused the
        // id.
        if (!seen.insert(record->configId).second && reported.insert(record->configId).second) {
            Report(std::string(assetName) + ": the id \"" + record->configId + "\" is used more than once");
        }
    }
}

void ConfigDataValidator::CheckAgentLevels() {
    // Cleared before the null test, so that levels from an earlier run cannot remain when the
    // agents are absent.
    agentLevels.clear();
    if (!data.agents) {
        return;
    }
    for (const auto& agent : data.agents->dict.Values()) {
        if (agent->level < 1) {
            Report("agent \"" + agent->configId + "\" has level " + std::to_string(agent->level) +
                   "; agent levels start at 1");
        } else {
            agentLevels.insert(agent->level);
        }
    }
    // Also true when agents exist but none has a level of at least 1. The return protects the loop
    // below, since reading the last element of an empty set is undefined.
    if (agentLevels.empty()) {
        Report("there are no agents");
        return;
    }
    // Looks for gaps below the highest level, which is itself in the set. Levels 1, 2 and 5 give
    // one error for 3 and one for 4.
    for (std::int32_t level = 1; level < *agentLevels.rbegin(); ++level) {
        if (agentLevels.count(level) == 0) {
            Report("agent level " + std::to_string(level) + " is missing");
        }
    }
}

void ConfigDataValidator::CheckAgentPowers() {
    if (!data.agents) {
        return;
    }
    // A copy of the list, so sorting it leaves the asset's own order alone. It also keeps the
    // agents alive while previous points at one of them.
    std::vector<std::shared_ptr<AgentConfigVO>> agents = data.agents->dict.Values();
    // The power rule compares neighbours by level, so the agents must be in level order first;
    // agents of equal level keep their order in the data.
    std::stable_sort(agents.begin(), agents.end(), [](const auto& a, const auto& b) { return a->level < b->level; });
    const AgentConfigVO* previous = nullptr;
    for (const auto& agent : agents) {
        const std::string name = "agent level " + std::to_string(agent->level);
        if (!std::isfinite(agent->basePower) || agent->basePower <= 0.0) {
            Report(name + " has the base power " + std::to_string(agent->basePower) +
                   ", which is not a number above 0, so it cannot be finished");
        } else if (previous != nullptr && agent->basePower < previous->basePower) {
            Report(name + " has the base power " + std::to_string(agent->basePower) + ", below level " +
                   std::to_string(previous->level) + "'s " + std::to_string(previous->basePower) +
                   ", so it cannot be finished");
        }
        // Only a usable power becomes the next base for comparison. With powers 10, 0 and 8 for
        // levels 1 to 3, level 2 is reported as not above 0, and level 3 is then measured against
        // level 1's 10 and reported too. After a plain drop the lower value becomes the base: in
        // 10, 8, 9 only the 8 is reported. Equal powers pass.
        if (std::isfinite(agent->basePower) && agent->basePower > 0.0) {
            previous = agent.get();
        }
    }
}

void ConfigDataValidator::CheckLevelIndices() {
    levelIndices.clear();
    if (!data.levels) {
        return;
    }
    // Counts each index over all scenes together, so a level repeated in another scene is found as
    // well. The map is ordered, which makes its last key the highest index.
    std::map<std::int32_t, std::int32_t> occurrences;
    for (const auto& scene : data.levels->list) {
        for (const auto& level : scene->levelList) {
            ++occurrences[level->level];
        }
    }
    if (occurrences.empty()) {
        Report("there are no levels");
        return;
    }
    // A negative index is reported but kept out of levelIndices, so a chest row that refers to it
    // is reported as well.
    for (const auto& [index, count] : occurrences) {
        if (index < 0) {
            Report("level index " + std::to_string(index) + " is below 0");
        } else {
            levelIndices.insert(index);
        }
        if (count > 1) {
            Report("level index " + std::to_string(index) + " appears " + std::to_string(count) +
                   " times; it must be in exactly one scene");
        }
    }
    const std::int32_t last = occurrences.rbegin()->first;
    // Indices 0, 1 and 3 give one error, for 2. If all indices are negative, last is below 0 and
    // the loop does not run.
    for (std::int32_t index = 0; index < last; ++index) {
        if (occurrences.count(index) == 0) {
            Report("level index " + std::to_string(index) + " is missing");
        }
    }
}

std::size_t ConfigDataValidator::RunFootprints() {
    // Starts again from 0, so the result holds footprint errors alone and is not added to those of
    // an earlier Run. Overlaps that Run already logged are logged again.
    errorCount = 0;
    ForEachLevel([this](const LevelVO& level, std::int64_t firstRow) { CheckFootprints(level, firstRow); });
    return errorCount;
}

void ConfigDataValidator::ForEachLevel(const std::function<void(const LevelVO&, std::int64_t)>& check) const {
    if (!data.levels) {
        return;
    }
    for (const auto& scene : data.levels->list) {
        // Restarts for each scene and grows by each level's height: heights 10 and 6 put the
        // second level at row 10, and a third would start at row 16. The placement checks need
        // this offset because node rows are counted through the whole scene.
        std::int64_t firstRow = 0;
        for (const auto& level : scene->levelList) {
            check(*level, firstRow);
            firstRow += level->gridSize.y;
        }
    }
}

void ConfigDataValidator::CheckLevels() {
    placedStationGroups.clear();
    // CheckOneLevelPerScene reads the level list without a null test, so the guard is here;
    // ForEachLevel has its own.
    if (data.levels) {
        CheckOneLevelPerScene();
    }
    ForEachLevel([this](const LevelVO& level, std::int64_t firstRow) { CheckLevel(level, firstRow); });
}

void ConfigDataValidator::CheckOneLevelPerScene() {
    for (std::size_t i = 0; i < data.levels->list.size(); ++i) {
        // An empty scene breaks the rule just as one with two levels does. The levels of a crowded
        // scene are still checked one by one afterwards, with their stacked rows.
        const std::size_t levels = data.levels->list[i]->levelList.size();
        // A completed level returns only its own views to the pools, and every claim reloads the scene.
        if (levels != 1) {
            Report("level scene " + std::to_string(i) + " holds " + std::to_string(levels) +
                   " levels; a scene holds exactly one");
        }
    }
}

void ConfigDataValidator::CheckLevel(const LevelVO& level, std::int64_t firstRow) {
    const std::string name = LevelName(level);
    if (level.gateDataList.size() != 1) {
        Report(name + " has " + std::to_string(level.gateDataList.size()) + " gates; it needs exactly one");
    }
    if (level.forgeDataList.size() != 1) {
        Report(name + " has " + std::to_string(level.forgeDataList.size()) + " forges; it needs exactly one");
    }
    // Skipped when the chest table did not load, since otherwise each level would be reported for
    // lacking a row. A chest row for this level from another source does not satisfy the rule; the
    // source must be the gate.
    if (data.chestRewards) {
        const auto& rows = data.chestRewards->_list;
        const bool hasGateChest = std::any_of(rows.begin(), rows.end(), [&level](const auto& row) {
            return row->completedLevel == level.level && row->chestSource == EntityType::Gate;
        });
        if (!hasGateChest) {
            Report(name + " has no gate chest row, so it cannot be finished");
        }
    }
    if (level.gridSize.x <= 0 || level.gridSize.y <= 0) {
        Report(name + " has the empty grid " + ToString(level.gridSize));
    }
    if (level.agentCreationSlotDataList.empty()) {
        Report(name + " has no agent slot, so no agent can be bought or given there");
    }
    CheckPlacements(level, firstRow);
    CheckResourcePlacements(level);
    CheckSharedOrigins(level);
    CheckFootprints(level, firstRow);
    CheckEarningStations(level);
    CheckPlacementLevels(level);
    CheckGateApproach(level, firstRow);
}

void ConfigDataValidator::CheckPlacementLevels(const LevelVO& level) {
    // Goes through all five kinds of placement, so a decoration with a level below 1 is reported
    // too.
    for (const Placement& placement : PlacementsOf(level)) {
        if (placement.layout->level < 1) {
            Report(LevelName(level) + ": " + Describe(placement) + " has level " +
                   std::to_string(placement.layout->level) + ", below 1, so it cannot be finished");
        }
    }
}

std::vector<Vector2Int> ConfigDataValidator::NodesOf(const Placement& placement) const {
    // Without a known footprint a placement counts as its origin alone, so the gate check still
    // works before the templates have arrived, though on less exact ground.
    return CoveredNodes(placement).value_or(std::vector<Vector2Int>{placement.layout->nodeId});
}

void ConfigDataValidator::CheckGateApproach(const LevelVO& level, std::int64_t firstRow) {
    const std::vector<Placement> placements = PlacementsOf(level);
    // Holds the nodes of all placements, decorations and the gate itself included, so a gate that
    // covers several nodes cannot count one of its own as a free side.
    std::set<std::pair<std::int32_t, std::int32_t>> listed;
    for (const Placement& placement : placements) {
        for (const Vector2Int node : NodesOf(placement)) {
            listed.insert({node.x, node.y});
        }
    }
    for (const Placement& gate : placements) {
        // Compares with the exact text PlacementsOf gives to gates. If the two differ, gates are
        // passed over and nothing is reported.
        if (gate.kind != "gate") {
            continue;
        }
        bool hasFreeSide = false;
        for (const Vector2Int node : NodesOf(gate)) {
            for (const Direction direction : GridUtils::kNeighbourOrder) {
                const auto side = GridUtils::GetNeighbourNodeId(node, direction);
                // One free side is enough, and once found it stays found. The tests run in this
                // order because side may be empty and must not be read before it is checked; after
                // that the node must lie in the grid and hold no placement.
                hasFreeSide = hasFreeSide || (side && IsInside(*side, level.gridSize, firstRow) &&
                                              listed.count({side->x, side->y}) == 0);
            }
        }
        if (!hasFreeSide) {
            Report(LevelName(level) + ": no node beside " + Describe(gate) +
                   " is free of placements, so it cannot be finished");
        }
    }
}

std::vector<ConfigDataValidator::Placement> ConfigDataValidator::PlacementsOf(const LevelVO& level) const {
    std::vector<Placement> placements;
    const auto add = [&placements](std::string_view kind, const auto& layouts, const auto* configs, bool isDecoration) {
        for (const auto& layout : layouts) {
            // Null both when the whole asset is absent and when the id is not found in it. Readers
            // of the placement must allow for this.
            const auto config = configs != nullptr ? configs->dict.Find(layout->configId) : nullptr;
            // Stores bare pointers, so the list is valid only while the level and the
            // configuration assets live. The shared pointer from Find ends with this pass of the
            // loop, so the record must still be owned by its dictionary.
            placements.push_back({kind, layout.get(), config.get(), isDecoration});
        }
    };
    // The order of these calls is the order of the list, and so decides which of two clashing
    // placements a message names first. Only environment pieces are decorations, which changes how
    // their template name is formed.
    add("station", level.stationDataList, data.stations.get(), false);
    add("resource", level.resourceDataList, data.resources.get(), false);
    add("environment piece", level.environmentDataList, data.environment.get(), true);
    add("gate", level.gateDataList, data.gates.get(), false);
    add("forge", level.forgeDataList, data.forges.get(), false);
    return placements;
}

void ConfigDataValidator::CheckSharedOrigins(const LevelVO& level) {
    const std::vector<Placement> placements = PlacementsOf(level);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        // Starting at i + 1 compares each pair once and no placement with itself. Three placements
        // on one node give three errors, one per pair.
        for (std::size_t j = i + 1; j < placements.size(); ++j) {
            if (placements[i].layout->nodeId == placements[j].layout->nodeId) {
                Report(LevelName(level) + ": " + Describe(placements[i]) + " and " + Describe(placements[j]) +
                       " stand on one origin node");
            }
        }
    }
}

std::optional<std::vector<Vector2Int>> ConfigDataValidator::CoveredNodes(const Placement& placement) const {
    if (footprints == nullptr || placement.config == nullptr) {
        return std::nullopt;
    }
    const std::string templateName =
        placement.isDecoration ? placement.config->name : LowerCase(placement.config->name);
    const auto markers = footprints->FindMarkers(static_cast<AssetBundleType>(placement.config->ageType), templateName);
    if (!markers) {
        return std::nullopt;
    }
    const LevelNodeEntityData& layout = *placement.layout;
    // The grid lies flat in world space: node x becomes world x, node y becomes world z, and the
    // height is 0.
    const engine::Vector3 origin{static_cast<float>(layout.nodeId.x), 0.0f, static_cast<float>(layout.nodeId.y)};
    const engine::Quaternion turn = engine::Quaternion::FromEuler(layout.localEuler);
    std::vector<Vector2Int> covered{layout.nodeId};
    for (const engine::Vector3 marker : *markers) {
        // The scale is applied before the turn, so it follows the template's own axes; the other
        // way round, uneven scales would give different nodes. Unturned, a marker at (1, 0, 0)
        // with x scale 2 on origin (3, 4) lands at world (5, 0, 4).
        const engine::Vector3 scaled{marker.x * layout.scale.x, marker.y * layout.scale.y, marker.z * layout.scale.z};
        const Vector2Int node = GridUtils::CalculateNodeId(origin + turn.Rotate(scaled));
        // Several markers can fall on one node, and one may fall on the origin, which is already
        // listed. Keeping each node once means that a node outside the grid is reported once per
        // placement.
        if (std::find(covered.begin(), covered.end(), node) == covered.end()) {
            covered.push_back(node);
        }
    }
    return covered;
}

void ConfigDataValidator::CheckFootprints(const LevelVO& level, std::int64_t firstRow) {
    // Must outlive coveredBy, which points at its elements. For the same reason the loop below
    // takes each placement by reference, as a copy would leave a dangling pointer.
    const std::vector<Placement> placements = PlacementsOf(level);
    // Each node with the first placement that covers it.
    std::map<std::pair<std::int32_t, std::int32_t>, const Placement*> coveredBy;
    for (const Placement& placement : placements) {
        const auto covered = CoveredNodes(placement);
        if (!covered) {
            continue;
        }
        for (const Vector2Int node : *covered) {
            // An origin outside the grid is left out here because CheckPlacements reports it.
            if (node != placement.layout->nodeId && !IsInside(node, level.gridSize, firstRow)) {
                Report(LevelName(level) + ": " + Describe(placement) + " covers " + ToString(node) +
                       ", outside the grid");
                // The outside node is not recorded, so two placements that meet beyond the grid
                // get an error each for leaving it, but none for overlapping.
                continue;
            }
            // emplace leaves an existing entry as it is, so the first placement remains the holder
            // of the node. If A, B and C share a node, the errors name A with B and A with C, but
            // not B with C.
            const auto [entry, isFirst] = coveredBy.emplace(std::pair{node.x, node.y}, &placement);
            // Two placements on one origin are reported once, as such.
            if (!isFirst && entry->second->layout->nodeId != placement.layout->nodeId) {
                Report(LevelName(level) + ": " + Describe(*entry->second) + " and " + Describe(placement) +
                       " both cover " + ToString(node));
            }
        }
    }
}

void ConfigDataValidator::CheckPlacements(const LevelVO& level, std::int64_t firstRow) {
    const std::string name = LevelName(level);
    for (const NodeOccupationData& slot : level.agentCreationSlotDataList) {
        if (!IsInside(slot.nodeId, level.gridSize, firstRow)) {
            Report(name + ": the agent slot " + ToString(slot.nodeId) + " lies outside the grid");
        }
        if (slot.nodeId == kSlotFreeNode) {
            Report(name +
                   ": an agent slot stands at node (0, 0); slots stay off (0, 0) so that no request for any free slot "
                   "can be taken for it");
        }
    }
    // Generic because each kind has its own layout and configuration types. A null configs skips
    // only the id test; the grid test still runs.
    const auto checkKind = [&](std::string_view kind, const auto& placements, const auto* configs) {
        for (const auto& placement : placements) {
            const std::string what =
                name + ": " + std::string(kind) + " \"" + placement->configId + "\" at " + ToString(placement->nodeId);
            if (!IsInside(placement->nodeId, level.gridSize, firstRow)) {
                Report(what + " lies outside the grid");
            }
            if (configs != nullptr && !configs->dict.Contains(placement->configId)) {
                Report(what + " is not configured");
            }
        }
    };
    checkKind("station", level.stationDataList, data.stations.get());
    checkKind("resource", level.resourceDataList, data.resources.get());
    checkKind("environment piece", level.environmentDataList, data.environment.get());
    checkKind("gate", level.gateDataList, data.gates.get());
    checkKind("forge", level.forgeDataList, data.forges.get());
    if (data.stations) {
        for (const auto& placement : level.stationDataList) {
            // An id that is not configured has no station or card type to collect, and was
            // reported just above. The set keeps a group once, however many of its stations stand
            // in the levels.
            if (const auto config = data.stations->dict.Find(placement->configId)) {
                placedStationGroups.insert({config->StationType(), config->CardType()});
            }
        }
    }
}

void ConfigDataValidator::CheckResourcePlacements(const LevelVO& level) {
    for (const auto& placement : level.resourceDataList) {
        const std::string what =
            LevelName(level) + ": resource \"" + placement->configId + "\" at " + ToString(placement->nodeId);
        if (placement->chestReward) {
            CheckCardRewards(what, *placement->chestReward);
        }
        const auto config = data.resources ? data.resources->dict.Find(placement->configId) : nullptr;
        // A cage's own level is looked up among the agent levels. The test for loaded agents is
        // needed because agentLevels is empty without them, which would make each cage look wrong.
        if (config && config->ResourceType() == ResourceType::Cage && data.agents &&
            agentLevels.count(placement->level) == 0) {
            Report(what + " is a cage of level " + std::to_string(placement->level) +
                   ", which is not a configured agent level");
        }
    }
}

void ConfigDataValidator::CheckEarningStations(const LevelVO& level) {
    if (!data.stations) {
        return;
    }
    for (const auto& placement : level.stationDataList) {
        const auto config = data.stations->dict.Find(placement->configId);
        // Unconfigured stations are passed over, as CheckPlacements has already reported them.
        if (config && !IsEarningStation(*config)) {
            Report(LevelName(level) + ": station \"" + placement->configId + "\" at " + ToString(placement->nodeId) +
                   " of station type " + Number(config->StationType()) + " and card type " +
                   Number(config->CardType()) + " earns nothing once mined");
        }
    }
}

void ConfigDataValidator::CheckTickLengths() {
    const auto check = [this](std::string_view kind, const auto& asset) {
        if (!asset) {
            return;
        }
        for (const auto& config : asset->dict.Values()) {
            // Written so that NaN fails too; a tick of 0 seconds would pay on every frame.
            if (!(config->DurationValue() > 0.0f)) {
                Report(std::string(kind) + " \"" + config->configId + "\" has the tick length " +
                       std::to_string(config->DurationValue()) + "; a tick must last more than 0 seconds");
            }
        }
    };
    check("station", data.stations);
    check("forge", data.forges);
}

void ConfigDataValidator::CheckStationCards() {
    if (!data.cards) {
        return;
    }
    // Only groups that stand in some level need a card, so a station type that is configured but
    // never placed raises no error.
    for (const auto& group : placedStationGroups) {
        // Named copies: clang 14 cannot capture structured bindings in a lambda.
        const auto stationType = group.first;
        const auto cardType = group.second;
        const auto& cards = data.cards->dict.Values();
        const auto count = std::count_if(cards.begin(), cards.end(), [&](const auto& card) {
            return card->assigneeType == EntityType::Station && card->stationType == stationType &&
                   card->type == cardType;
        });
        // Both no card and several cards break the rule.
        if (count != 1) {
            Report("there are " + std::to_string(count) + " station cards of station type " + Number(stationType) +
                   " and card type " + Number(cardType) + "; the stations placed need exactly one");
        }
    }
}

void ConfigDataValidator::CheckForgeCards() {
    if (!data.cards) {
        return;
    }
    // Every forge is given this card when the player owns it.
    const auto& cards = data.cards->dict.Values();
    const auto count = std::count_if(cards.begin(), cards.end(), [](const auto& card) {
        return card->assigneeType == EntityType::Forge && card->type == CardType::Common;
    });
    if (count != 1) {
        Report("there are " + std::to_string(count) + " Common forge cards; the forge needs exactly one");
    }
}

void ConfigDataValidator::CheckGifts() {
    if (!data.spinWheel) {
        return;
    }
    const auto& gifts = data.spinWheel->list;
    if (gifts.size() != static_cast<std::size_t>(kSpinWheelSlots)) {
        Report("there are " + std::to_string(gifts.size()) + " spin-wheel gifts; the wheel has " +
               std::to_string(kSpinWheelSlots) + " slots");
    }
    // Agent gifts do not count here, since the rule concerns a full grid, where the draw must rest
    // on the other gifts. An empty list has no such gift and is reported here as well as for its
    // size.
    const bool hasDrawableGift = std::any_of(gifts.begin(), gifts.end(), [](const auto& gift) {
        return gift->giftType != SpinWheelGiftType::Agent && gift->probabilty > 0;
    });
    if (!hasDrawableGift) {
        Report("no spin-wheel gift other than an agent has a positive probabilty, so a full grid draws nothing");
    }
    // Ends only the agent part, so checks that do not need the agents belong above this line.
    if (!data.agents) {
        return;
    }
    for (const auto& gift : gifts) {
        if (gift->giftType == SpinWheelGiftType::Agent && agentLevels.count(gift->rewardValue) == 0) {
            Report("the spin-wheel gift \"" + gift->configId + "\" gives agent level " +
                   std::to_string(gift->rewardValue) + ", which is not configured");
        }
    }
}

void ConfigDataValidator::CheckUpgradeRows(std::string_view tableName, const std::vector<EntityUpgradeData>& rows) {
    // Starts at the second row, so an empty table or a single row passes. Levels must rise
    // strictly, and each row is compared only with the one before it: in 1, 10, 5, 7 row 2 is
    // reported (5 after 10), but row 3 is not (7 after 5). Rows are numbered from 0.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].requireLevel <= rows[i - 1].requireLevel) {
            Report(std::string(tableName) + ": row " + std::to_string(i) + " (level " +
                   std::to_string(rows[i].requireLevel) + ") does not rise above the row before it (level " +
                   std::to_string(rows[i - 1].requireLevel) + ")");
        }
    }
}

void ConfigDataValidator::CheckUpgradeTables() {
    if (data.forgeUpgrades) {
        CheckUpgradeRows(ConfigDataSet::kForgeUpgradePath, data.forgeUpgrades->list);
    }
    for (const NamedStationBarTable& table : data.stationBarTables) {
        if (table.table) {
            CheckUpgradeRows(table.path, table.table->list);
        }
    }
}

void ConfigDataValidator::CheckChestRewards() {
    if (!data.chestRewards) {
        return;
    }
    const auto& rows = data.chestRewards->_list;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string what = "chest row " + std::to_string(i);
        // Without the level list the index set is empty and each row would seem to belong to no
        // level, so the test is skipped. The card rewards are still checked.
        if (data.levels && !IsLevel(rows[i]->completedLevel)) {
            Report(what + " belongs to level " + std::to_string(rows[i]->completedLevel) + ", which does not exist");
        }
        CheckCardRewards(what, *rows[i]);
    }
}

void ConfigDataValidator::CheckCardRewards(const std::string& owner, const MiningCompleteChestReward& reward) {
    // A reward without cards is valid and ends the check here.
    if (!data.cards || !reward.cardReward) {
        return;
    }
    const auto& cards = data.cards->dict.Values();
    for (const CardReward& row : reward.cardReward->rewards) {
        // Uses CardListModel's own matching test instead of a copy of it, so this check and that
        // model cannot disagree on which card fits a reward row.
        const bool resolves = std::any_of(
            cards.begin(), cards.end(), [&row](const auto& card) { return CardListModel::IsCardOfReward(*card, row); });
        if (!resolves) {
            Report(owner + ": the card reward for entity type " + Number(row.entityType) + ", station type " +
                   Number(row.stationType) + " and card type " + Number(row.cardType) + " matches no card");
        }
    }
}

void ConfigDataValidator::CheckStationCharacters() {
    if (!data.stationCharacters || !data.cards) {
        return;
    }
    for (const auto& character : data.stationCharacters->_list) {
        if (!data.cards->dict.Contains(character->cardConfigId)) {
            Report("the station character \"" + character->configId + "\" names the card \"" + character->cardConfigId +
                   "\", which is not configured");
        }
    }
}

// Turns each game level into a level index by taking 1 away. With indices 0 to 2 present, game
// levels 1 to 3 pass and 4 is reported, as index 3 does not exist. The test for values below 1
// comes first, which also keeps the subtraction from overflowing on the lowest integer.
void ConfigDataValidator::CheckStationLevelMultipliers() {
    if (!data.stationLevelMultipliers || !data.levels) {
        return;
    }
    const auto& rows = data.stationLevelMultipliers->list;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The table counts game levels from 1.
        if (rows[i].gameLevel < 1 || !IsLevel(rows[i].gameLevel - 1)) {
            Report("station level multiplier row " + std::to_string(i) + " is for game level " +
                   std::to_string(rows[i].gameLevel) + ", which does not exist");
        }
    }
}

// Answers from the set CheckLevelIndices fills, so it is false for every index until that has run,
// and for negative ones after it too.
bool ConfigDataValidator::IsLevel(std::int32_t levelIndex) const {
    return levelIndices.count(levelIndex) != 0;
}

// The one place where the count rises. A check that logged an error directly would leave it out of
// the total that Run and RunFootprints return.
void ConfigDataValidator::Report(const std::string& message) {
    ++errorCount;
    engine::Log::Error("ConfigDataValidator", message);
}

}  // namespace quarry
