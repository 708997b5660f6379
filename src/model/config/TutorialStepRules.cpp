/*
 * Checks the tutorial's step list against the loaded configuration and reports each finding as a
 * line of text. Check walks the list and CheckStep applies the rules: first those on the step's
 * order, then those that need only the list, and last those that need the step's level. The
 * helpers at the end answer questions about a level's layout and the chest rewards. Nothing is
 * changed, and any data table may be absent.
 */
#include "model/config/TutorialStepRules.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/config/LevelResourceEntityData.hpp"
#include "model/config/LevelSceneVO.hpp"
#include "model/config/TutorialGridNodes.hpp"
#include "model/config/TutorialStepTypes.hpp"

namespace quarry {

namespace {

/// How many of the first agent slots the grid steps' miners stand on.
constexpr std::size_t kHintedSlots = 2;

// Leaves out the square root, since only the order of distances matters; from (0, 0) to (1, 3)
// gives 1 + 9 = 10.
std::int64_t SquaredDistance(Vector2Int a, Vector2Int b) {
    const std::int64_t dx = a.x - b.x;
    const std::int64_t dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

void TutorialStepRules::Check() {
    // Without a tutorial list there is nothing to check, and the other methods rely on the list
    // being there.
    if (!data.tutorial) {
        return;
    }
    for (std::size_t i = 0; i < data.tutorial->list.size(); ++i) {
        CheckStep(i);
    }
}

// One step can produce several lines, because most rules do not stop the ones after them.
void TutorialStepRules::CheckStep(std::size_t index) {
    const TutorialStepVO& step = data.tutorial->list[index];
    const std::string where =
        "tutorial step " + std::to_string(step.stepId) + " on level " + std::to_string(step.level);
    CheckOrder(index, where);
    // The rules below are chosen by the class name, so an unknown one ends the step's check.
    if (!TutorialStepTypes::IsKnown(step.tutorialType)) {
        report(where + ": there is no step class \"" + step.tutorialType + "\"");
        return;
    }
    // The merge and drag hand-over rules look only at the list, so they run before the level
    // lookup and also cover a step whose level is not found.
    if (step.tutorialType == TutorialStepTypes::kMergeAgents) {
        CheckMerge(index, where);
    }
    if (step.tutorialType == TutorialStepTypes::kDragAgentToResource) {
        CheckDragHandOver(index, where);
    }
    const LevelVO* level = LevelAt(step.level);
    // No line is needed here: CheckOrder has already reported an unlisted level, and without level
    // data the layout cannot be judged.
    if (level == nullptr) {
        return;
    }
    if (step.tutorialType == TutorialStepTypes::kDragAgentToResource ||
        step.tutorialType == TutorialStepTypes::kCollectResourceCoins) {
        CheckRockFitsTheFixedNodes(*level, where);
    }
    if (step.tutorialType == TutorialStepTypes::kAssignCardToStation) {
        CheckManagerCard(*level, where);
    }
    if (step.tutorialType == TutorialStepTypes::kCollectStationGold && level->stationDataList.empty()) {
        report(where + ": the gold step's level has no station");
    }
    if (step.tutorialType == TutorialStepTypes::kUpgradeForge && level->forgeDataList.empty()) {
        report(where + ": the upgrade step's level has no forge");
    }
}

void TutorialStepRules::CheckOrder(std::size_t index, const std::string& where) {
    const TutorialStepVO& step = data.tutorial->list[index];
    // Ids count from 0, so the third step must have id 2.
    if (step.stepId != static_cast<std::int32_t>(index)) {
        report(where + ": its id is not its place " + std::to_string(index) + " in the list");
    }
    // A missing level table would make every lookup fail, so the step is called unlisted only when
    // the table exists. The comparison with the previous step works without the table.
    if (data.levels && LevelAt(step.level) == nullptr) {
        report(where + ": the level is not listed");
    } else if (index > 0 && step.level < data.tutorial->list[index - 1].level) {
        report(where + ": its level is below an earlier step's");
    }
}

void TutorialStepRules::CheckMerge(std::size_t index, const std::string& where) {
    const auto& list = data.tutorial->list;
    // Only the step directly before counts; a hire two places earlier or on another level does not
    // satisfy the rule. The index test keeps the first step from reading before the list.
    const bool afterHire = index > 0 && list[index - 1].level == list[index].level &&
                           list[index - 1].tutorialType == TutorialStepTypes::kBuyAgent;
    if (!afterHire) {
        report(where + ": a merge step must come right after a hire step of its level");
    }
}

void TutorialStepRules::CheckDragHandOver(std::size_t index, const std::string& where) {
    const auto& list = data.tutorial->list;
    // The search starts one past the drag step, so the step cannot satisfy the rule itself, though
    // a later drag step on the same level can. For the last step the range is empty and the rule
    // fails.
    const auto handsOver =
        std::any_of(list.begin() + static_cast<std::ptrdiff_t>(index) + 1, list.end(),
                    [level = list[index].level](const TutorialStepVO& later) {
                        return later.level == level && TutorialStepTypes::TouchesTheBlocker(later.tutorialType);
                    });
    if (!handsOver) {
        report(where + ": no later step of its level takes the canvas blocker away");
    }
}

void TutorialStepRules::CheckRockFitsTheFixedNodes(const LevelVO& level, const std::string& where) {
    const auto& slots = level.agentCreationSlotDataList;
    if (slots.empty()) {
        return;  // A level without slots has a line of its own.
    }
    if (slots.size() < kHintedSlots) {
        report(where + ": the level has fewer than " + std::to_string(kHintedSlots) + " miner slots");
        return;
    }
    // Each hinted slot is tested with its own nearest rock, and the first misfit ends the check,
    // so a level gets at most one of these lines per step.
    for (std::size_t i = 0; i < kHintedSlots; ++i) {
        const std::optional<Vector2Int> rock = NearestNormalRock(level, slots[i].nodeId);
        if (!rock) {
            report(where + ": the level has no Normal rock");
            return;
        }
        // For a rock at (1, 3) the neighbours are (1, 4), (2, 3), (1, 2) and (0, 3). Only (1, 2)
        // passes the drag test, so that node must be free; the rock passes the claim test by its
        // column.
        const std::array<Vector2Int, 4> neighbours{Vector2Int{rock->x, rock->y + 1}, Vector2Int{rock->x + 1, rock->y},
                                                   Vector2Int{rock->x, rock->y - 1}, Vector2Int{rock->x - 1, rock->y}};
        const bool hasDropNode = std::any_of(neighbours.begin(), neighbours.end(), [&level](Vector2Int node) {
            return IsFree(level, node) && TutorialGridNodes::PassesDragTest(node);
        });
        if (!hasDropNode || !TutorialGridNodes::PassesClaimTest(*rock)) {
            report(where + ": the Normal rock at " + ToString(*rock) + " nearest to the slot at " +
                   ToString(slots[i].nodeId) + " does not fit the drag and claim nodes");
            return;
        }
    }
}

void TutorialStepRules::CheckManagerCard(const LevelVO& level, const std::string& where) {
    const bool hasStation =
        std::any_of(level.stationDataList.begin(), level.stationDataList.end(),
                    [this](const auto& placement) { return placement && IsProductionCommonStation(*placement); });
    if (!hasStation) {
        report(where + ": the manager step's level has no Production station of card type 0");
    } else if (!ChestGivesProductionCommonCard(level.level)) {
        // This line appears only when the station exists, so a level gets either the station line
        // or the card line.
        report(where + ": no chest up to its level gives the Production station's card");
    }
}

// Returns the first level with this number, or null when the table or the level is missing. The
// level stays owned by the data set, so the pointer must not outlive it.
const LevelVO* TutorialStepRules::LevelAt(std::int32_t index) const {
    if (!data.levels) {
        return nullptr;
    }
    for (const auto& scene : data.levels->list) {
        for (const auto& level : scene->levelList) {
            if (level && level->level == index) {
                return level.get();
            }
        }
    }
    return nullptr;
}

std::optional<Vector2Int> TutorialStepRules::NearestNormalRock(const LevelVO& level, Vector2Int from) const {
    std::optional<Vector2Int> nearest;
    for (const auto& placement : level.resourceDataList) {
        // An empty placement, a missing resource table and an unknown id all end as a null config
        // and are skipped.
        const auto config = placement && data.resources ? data.resources->dict.Find(placement->configId) : nullptr;
        if (!config || config->ResourceType() != ResourceType::Normal) {
            continue;
        }
        // The strict comparison keeps the earlier placement when two rocks are equally near, so
        // the list's order decides ties.
        if (!nearest || SquaredDistance(placement->nodeId, from) < SquaredDistance(*nearest, from)) {
            nearest = placement->nodeId;
        }
    }
    return nearest;
}

bool TutorialStepRules::IsFree(const LevelVO& level, Vector2Int nodeId) {
    // Valid coordinates run from 0 to the size minus 1: on a grid 5 wide, column 4 is inside and
    // column 5 is not.
    if (nodeId.x < 0 || nodeId.y < 0 || nodeId.x >= level.gridSize.x || nodeId.y >= level.gridSize.y) {
        return false;
    }
    // Generic, because the placement lists it is applied to may differ in element type.
    const auto standsOn = [nodeId](const auto& placements) {
        return std::any_of(placements.begin(), placements.end(),
                           [nodeId](const auto& placement) { return placement && placement->nodeId == nodeId; });
    };
    return !standsOn(level.stationDataList) && !standsOn(level.resourceDataList) &&
           !standsOn(level.environmentDataList) && !standsOn(level.gateDataList) && !standsOn(level.forgeDataList);
}

bool TutorialStepRules::IsProductionCommonStation(const LevelNodeEntityData& placement) const {
    const auto config = data.stations ? data.stations->dict.Find(placement.configId) : nullptr;
    return config && config->StationType() == StationType::Production && config->CardType() == CardType::Common;
}

// The given level itself counts: for level 2, rewards with completedLevel 0, 1 and 2 are
// considered. Without reward data the answer is no, so the manager step is reported.
bool TutorialStepRules::ChestGivesProductionCommonCard(std::int32_t upToLevel) const {
    if (!data.chestRewards) {
        return false;
    }
    return std::any_of(data.chestRewards->_list.begin(), data.chestRewards->_list.end(), [upToLevel](const auto& row) {
        if (!row || row->completedLevel > upToLevel || !row->cardReward) {
            return false;
        }
        const auto& rewards = row->cardReward->rewards;
        return std::any_of(rewards.begin(), rewards.end(), [](const CardReward& reward) {
            return reward.entityType == EntityType::Station && reward.stationType == StationType::Production &&
                   reward.cardType == CardType::Common;
        });
    });
}

}  // namespace quarry
