#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/Vector2Int.hpp"
#include "model/config/ConfigDataSet.hpp"

namespace quarry {

/// The rules a step list must follow for every step to be finishable on its level: ids in list order, levels
/// listed and never going back, known step classes, each step's preconditions in its level's layout (a merge right
/// after a hire, a drag followed by a step that takes the canvas blocker away, a layout that fits the drag and
/// claim steps' fixed nodes, a manager card won before the manager step, a station for the gold step and a forge
/// for the upgrade step). One line per broken rule, naming the step's id and level.
class TutorialStepRules {
public:
    using Reporter = std::function<void(const std::string&)>;

    TutorialStepRules(const ConfigDataSet& data, Reporter report) : data(data), report(std::move(report)) {}

    void Check();

private:
    void CheckStep(std::size_t index);
    void CheckOrder(std::size_t index, const std::string& where);
    void CheckMerge(std::size_t index, const std::string& where);
    void CheckDragHandOver(std::size_t index, const std::string& where);
    void CheckRockFitsTheFixedNodes(const LevelVO& level, const std::string& where);
    void CheckManagerCard(const LevelVO& level, const std::string& where);
    [[nodiscard]] const LevelVO* LevelAt(std::int32_t index) const;
    [[nodiscard]] std::optional<Vector2Int> NearestNormalRock(const LevelVO& level, Vector2Int from) const;
    [[nodiscard]] static bool IsFree(const LevelVO& level, Vector2Int nodeId);
    [[nodiscard]] bool IsProductionCommonStation(const LevelNodeEntityData& placement) const;
    [[nodiscard]] bool ChestGivesProductionCommonCard(std::int32_t upToLevel) const;

    const ConfigDataSet& data;
    Reporter report;
};

}  // namespace quarry
