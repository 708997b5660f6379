/*
 * Builds the scenery of one level from two lists in its configuration, using pooled objects. Each
 * decoration goes through a chain of checks (configuration, node, pool item) and each floor tile
 * through the pool check alone; a failed check drops that one piece and the loop goes on. What is
 * placed is handed to the environment list model, which is where
 * SendAllEnvironmentEntitiesToPoolCommand later finds it to give it back to the pool.
 */
#include "gameplay/level/CreateEnvironmentsCommand.hpp"

#include <string>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "model/config/EnvironmentConfigVO.hpp"
#include "model/config/LevelGridFloorData.hpp"
#include "model/config/LevelNodeEntityData.hpp"
#include "model/config/LevelVO.hpp"
#include "model/enums/AssetBundleType.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/IGridView.hpp"
#include "model/grid/Node.hpp"
#include "model/lists/IEnvironmentListModel.hpp"
#include "model/pool/GridFloor.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "model/utils/LogUtils.hpp"
#include "model/views/IEnvironmentView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {
namespace {

std::string BundleText(AssetBundleType bundle) {
    return std::to_string(static_cast<int>(bundle));
}

}  // namespace

void CreateEnvironmentsCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_gridModel);
    injector.Get(_environmentListModel);
    injector.Get(_poolListModel);
}

// The level and its decoration entries must be non-null, since both are dereferenced without a
// test.
void CreateEnvironmentsCommand::Execute(std::shared_ptr<LevelVO> levelVO) {
    for (const std::shared_ptr<LevelNodeEntityData>& layout : levelVO->environmentDataList) {
        CreateEnvironment(*layout);
    }
    for (const LevelGridFloorData& floor : levelVO->floorDataList) {
        CreateGridFloor(floor);
    }
}

void CreateEnvironmentsCommand::CreateEnvironment(const LevelNodeEntityData& layout) {
    const std::shared_ptr<EnvironmentConfigVO> config = _environmentListModel->GetConfigVO(layout.configId);
    if (!config) {
        LogUtils::LogError(*this, "CONFIG_DATA_NOT_FOUND => " + layout.configId);
        return;
    }
    // A missing grid ends in the same branch as a missing node, so past that check the grid is
    // known to exist and can be used as parent.
    const std::shared_ptr<IGridView>& grid = _gridModel->View();
    const std::shared_ptr<Node> node = grid ? grid->GetNode(layout.nodeId) : nullptr;
    if (!node) {
        LogUtils::LogWarning(*this, "Node not exist. " + config->name + " - node: " + ToString(layout.nodeId));
        return;
    }
    const auto bundle = static_cast<AssetBundleType>(config->ageType);
    // The pool is asked only after configuration and node are known, so no item is taken out and
    // then left unlisted by an early return.
    const auto view = _poolListModel->GetPoolItem<IEnvironmentView>(config->name, bundle);
    if (!view) {
        LogUtils::LogError(*this, "no decoration \"" + config->name + "\" in bundle " + BundleText(bundle));
        return;
    }
    // The view interface gives no direct access to the transform here, so the pooled side is
    // reached by a cast; a view that is not poolable throws std::bad_cast.
    auto& item = dynamic_cast<pool::IPoolable&>(*view);
    item.transform().SetPosition(node->center);
    item.gameObject().SetParent(&grid->transform().Owner(), true);
    item.transform().SetLocalScale(layout.scale);
    item.transform().SetLocalEulerAngles(layout.localEuler);
    view->Initialize();
    // Listing comes last, when the view is already placed and initialized.
    _environmentListModel->AddEnvironment(view);
}

void CreateEnvironmentsCommand::CreateGridFloor(const LevelGridFloorData& floor) {
    const auto bundle = static_cast<AssetBundleType>(floor.ageType);
    const auto gridFloor = _poolListModel->GetPoolItem<GridFloor>(floor.configID, bundle);
    if (!gridFloor) {
        LogUtils::LogError(*this, "no floor tile \"" + floor.configID + "\" in bundle " + BundleText(bundle));
        return;
    }
    // Unlike decoration, a tile does not need the grid: without one it is still positioned and
    // listed, just without this parent.
    if (const std::shared_ptr<IGridView>& grid = _gridModel->View()) {
        gridFloor->gameObject().SetParent(&grid->transform().Owner(), true);
    }
    gridFloor->transform().SetPosition(floor.position);
    _environmentListModel->AddGridFloor(gridFloor);
}

}  // namespace quarry
