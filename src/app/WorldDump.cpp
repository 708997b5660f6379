/*
 * Builds a JSON picture of the grid and the current level from models that are already bound.
 * `Read` looks up the grid model once and hands it to `Nodes` and `Entities`, which walk the same
 * placements from two sides: from each node to what covers it, and from each placed entity to its
 * nodes. Whatever is absent becomes a null or an empty list, so the four top-level keys are
 * present in every result.
 */
#include "app/WorldDump.hpp"

#include <memory>
#include <string>

#include "engine/camera/Camera.hpp"
#include "engine/camera/Display.hpp"
#include "model/config/LevelSceneVO.hpp"
#include "model/config/LevelVO.hpp"
#include "model/enums/EntityTypeName.hpp"
#include "model/grid/GridLevelNodeVO.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/IGridView.hpp"
#include "model/grid/Node.hpp"
#include "model/grid/NodeEntityData.hpp"
#include "model/lookup/ILevelListModel.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry {

namespace {

/// The model bound in the shared bindings, or null: a lookup that would make one is never done.
template <typename TModel>
std::shared_ptr<TModel> Existing(toolkit::InjectionBinder& shared) {
    return shared.HasBinding<TModel>() ? shared.GetInstance<TModel>() : nullptr;
}

// An array of x and y, or null while the display has no main camera; the depth of the projected
// point is left out.
nlohmann::json ScreenPoint(const engine::Display& display, const Node& node) {
    const engine::Camera* camera = display.MainCamera();
    if (!camera) {
        return nullptr;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(node.center);
    return {screen.x, screen.y};
}

// The fields shared by a node's "entity" and a row of "entities", so a reader can match the two by
// "runtimeId".
nlohmann::json EntityOf(const IEntityRuntimeVO& entity) {
    return {{"kind", EntityTypeName(entity.EntityType())}, {"runtimeId", entity.RuntimeId()}};
}

nlohmann::json Nodes(const IGridModel& grid, const engine::Display& display) {
    nlohmann::json nodes = nlohmann::json::array();
    // Either the view or its node table may be absent; both cases give an empty array, not null.
    const GridLevelNodeVO::NodeTable* table = grid.View() ? grid.View()->GetNodeDataList() : nullptr;
    if (!table) {
        return nodes;
    }
    for (const auto& [key, node] : *table) {
        // A node with no covering data, or whose data has no runtime object, gets a null "entity".
        const std::shared_ptr<NodeEntityData> covering = grid.GetNodeEntityData(node);
        nodes.push_back({{"id", node->id},
                         {"active", node->isActive},
                         {"slot", node->isSlot},
                         {"state", node->state},
                         {"screen", ScreenPoint(display, *node)},
                         {"entity", covering && covering->GetRuntimeVO() ? EntityOf(*covering->GetRuntimeVO())
                                                                         : nlohmann::json()}});
    }
    return nodes;
}

nlohmann::json Entities(const IGridModel& grid) {
    nlohmann::json entities = nlohmann::json::array();
    for (const std::shared_ptr<NodeEntityData>& placed : grid.NodeEntityDataList()) {
        const std::shared_ptr<IEntityRuntimeVO>& entity = placed->GetRuntimeVO();
        // A placement without a runtime object has no kind or id to report, so it gives no row.
        if (!entity) {
            continue;
        }
        nlohmann::json covered = nlohmann::json::array();
        for (const std::shared_ptr<Node>& node : placed->GetNodeList()) {
            // Only ids are listed; they match the "id" of the rows made by `Nodes`.
            covered.push_back(node->id);
        }
        nlohmann::json row = EntityOf(*entity);
        row["configId"] = entity->ConfigId();
        row["level"] = entity->EntityLevel();
        row["nodes"] = std::move(covered);
        entities.push_back(std::move(row));
    }
    return entities;
}

nlohmann::json CurrentLevel(toolkit::InjectionBinder& shared) {
    const auto levels = Existing<ILevelListModel>(shared);
    const auto scene = levels ? levels->GetCurrentLevelSceneVO() : nullptr;
    // Null at any step of the chain, from the list model to the scene to its level, gives a JSON
    // null.
    return scene && scene->currentLevelVO ? nlohmann::json(scene->currentLevelVO->level) : nlohmann::json();
}

}  // namespace

nlohmann::json WorldDump::Read(std::int64_t frame, toolkit::InjectionBinder& shared, const engine::Display& display) {
    const auto grid = Existing<IGridModel>(shared);
    return {{"frame", frame},
            {"level", CurrentLevel(shared)},
            {"nodes", grid ? Nodes(*grid, display) : nlohmann::json::array()},
            {"entities", grid ? Entities(*grid) : nlohmann::json::array()}};
}

}  // namespace quarry
