/*
 * Keeps a decoration configuration table, looked up by id, beside two plain lists of the
 * decoration and floor placed so far. PostConstruct fills the table and a reset leaves it alone,
 * while the lists grow by appending until ResetAllEntities empties them.
 */
#include "model/lists/EnvironmentListModel.hpp"

#include <utility>

#include "model/config/ConfigDataSet.hpp"
#include "model/config/LoadAsset.hpp"

namespace quarry {

void EnvironmentListModel::PostConstruct() {
    // A failed load keeps the table made with the object, so GetConfigVO can dereference it
    // unchecked.
    if (auto data = LoadAsset<CD_EnvironmentDataList>(ConfigDataSet::kEnvironmentDataPath)) {
        _environmentDataList = std::move(data);
    }
}

std::shared_ptr<EnvironmentConfigVO> EnvironmentListModel::GetConfigVO(std::string_view configId) const {
    return _environmentDataList->dict.Find(configId);
}

void EnvironmentListModel::AddEnvironment(std::shared_ptr<IEnvironmentView> environmentView) {
    _environmentViewList.push_back(std::move(environmentView));
}

void EnvironmentListModel::AddGridFloor(std::shared_ptr<GridFloor> gridFloor) {
    _gridFloorsList.push_back(std::move(gridFloor));
}

const std::vector<std::shared_ptr<IEnvironmentView>>& EnvironmentListModel::GetEnvironmentViewList() const {
    return _environmentViewList;
}

const std::vector<std::shared_ptr<GridFloor>>& EnvironmentListModel::GetGridFloorList() const {
    return _gridFloorsList;
}

void EnvironmentListModel::ResetAllEntities(std::int32_t completedLevelIndex) {
    static_cast<void>(completedLevelIndex);
    // Clearing drops only this model's shared references.
    _environmentViewList.clear();
    _gridFloorsList.clear();
}

}  // namespace quarry
