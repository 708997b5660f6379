/*
 * Looks up the look of a station's character by card and its tool by tool type. PostConstruct
 * loads the two assets, each independently of the other, and the lookups then scan the rows from
 * the front.
 */
#include "model/lists/StationCharacterModel.hpp"

#include <algorithm>
#include <vector>

#include "model/config/ConfigDataSet.hpp"
#include "model/config/LoadAsset.hpp"

namespace quarry {

namespace {

// The first row that fits, or nothing. Rows are dereferenced, so a list must hold no null
// pointers; of duplicates the earlier row wins.
template <typename T, typename TPredicate>
std::shared_ptr<T> FirstOf(const std::vector<std::shared_ptr<T>>& list, TPredicate matches) {
    const auto found = std::find_if(list.begin(), list.end(), [&matches](const auto& row) { return matches(*row); });
    return found != list.end() ? *found : nullptr;
}

}  // namespace

void StationCharacterModel::PostConstruct() {
    // Replaced only when the load succeeds; otherwise the default-made list stays and the lookups
    // can dereference it without a test.
    if (auto characters = LoadAsset<CD_StationCharactersDataList>(ConfigDataSet::kStationCharactersPath)) {
        _charactersDataList = std::move(characters);
    }
    if (auto tools = LoadAsset<CD_StationCharacterToolsDataList>(ConfigDataSet::kStationCharacterToolsPath)) {
        _toolsDataList = std::move(tools);
    }
}

std::shared_ptr<StationCharacterConfigVO> StationCharacterModel::GetCharacterConfigVO(
    std::string_view cardConfigId) const {
    return FirstOf(_charactersDataList->_list,
                   [cardConfigId](const StationCharacterConfigVO& row) { return row.cardConfigId == cardConfigId; });
}

std::shared_ptr<StationCharacterToolConfigVO> StationCharacterModel::GetToolConfigVO(ToolType toolType) const {
    return FirstOf(_toolsDataList->_list,
                   [toolType](const StationCharacterToolConfigVO& row) { return row.toolType == toolType; });
}

}  // namespace quarry
