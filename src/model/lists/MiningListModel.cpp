/*
 * Keeps one container of mining state per value object: the first lookup creates it and later
 * lookups hand out the same one.
 */
#include "model/lists/MiningListModel.hpp"

#include <algorithm>

namespace quarry {

const std::vector<std::shared_ptr<MiningDataContainer>>& MiningListModel::GetMiningDataList() const {
    return _miningDataList;
}

std::shared_ptr<MiningDataContainer> MiningListModel::GetMiningData(
    const std::shared_ptr<IAssigneeEntityRuntimeVO>& assigneeRuntimeVO) {
    if (!assigneeRuntimeVO) {
        return nullptr;
    }
    // Matches by pointer, so an equal but separate value object gets a container of its own.
    const auto found = std::find_if(
        _miningDataList.begin(), _miningDataList.end(),
        [&assigneeRuntimeVO](const auto& container) { return container->assigneeRuntimeVO == assigneeRuntimeVO; });
    if (found != _miningDataList.end()) {
        return *found;
    }
    auto container = std::make_shared<MiningDataContainer>();
    container->assigneeRuntimeVO = assigneeRuntimeVO;
    // The list and the caller share the container, so what either changes is seen by both.
    _miningDataList.push_back(container);
    return container;
}

}  // namespace quarry
