#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "model/Vector2Int.hpp"
#include "model/lists/IEntityListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/views/IEntityInfoCanvasView.hpp"

namespace quarry {

/// The configuration of one grid entity kind and the value objects of its entities on the current grid, in the
/// order they were added. `TEntityView` is the kind's view marker (`IAgentView` ...). Lookups that find nothing
/// give nothing.
template <typename TConfig, typename TRuntime, typename TEntityView>
class INodeEntityBaseModel : public virtual IEntityListModel {
public:
    using RuntimeType = TRuntime;
    using RuntimeList = std::vector<std::shared_ptr<TRuntime>>;

    // --- Info canvas ---
    /// Nothing before the kind's canvas registers, or once it is gone.
    [[nodiscard]] virtual std::shared_ptr<IEntityInfoCanvasView> EntityInfoCanvasView() const = 0;
    virtual void SetEntityInfoCanvasView(const std::shared_ptr<IEntityInfoCanvasView>& canvasView) = 0;

    // --- Configuration ---
    /// A new list, in the asset's order.
    [[nodiscard]] virtual std::vector<std::shared_ptr<TConfig>> GetConfigList() const = 0;
    [[nodiscard]] virtual std::shared_ptr<TConfig> GetConfigVO(std::string_view configId) const = 0;

    // --- Value objects ---
    [[nodiscard]] virtual const RuntimeList& GetRuntimeDataList() const = 0;
    /// The first whose node is the node id: an entity covering several nodes is found at its origin node only.
    [[nodiscard]] virtual std::shared_ptr<TRuntime> GetRuntimeData(Vector2Int nodeId) const = 0;
    /// The first shown by that view; nothing for no view.
    [[nodiscard]] virtual std::shared_ptr<TRuntime> GetRuntimeData(const std::shared_ptr<TEntityView>& view) const = 0;
    [[nodiscard]] virtual std::shared_ptr<TRuntime> GetRuntimeData(std::string_view runtimeId) const = 0;
    /// Lists a new value object with the ids, the configured name and the node; its view and level come later
    /// (`Initialize`). Nothing, after the error line "CONFIG_DATA_NOT_FOUND => ", for an unknown configuration id.
    virtual std::shared_ptr<TRuntime> AddRuntimeData(std::string_view configId, Vector2Int nodeId,
                                                     std::string_view runtimeId) = 0;
    /// Whether that very object is listed.
    [[nodiscard]] virtual bool IsRuntimeVOExist(const std::shared_ptr<TRuntime>& runtimeVO) const = 0;

    // --- Changes that reach the saved records (of type TPlayerEntityData, written at once) ---
    /// Unlists the value object and removes its saved record; nothing when none is listed with the id.
    template <typename TPlayerEntityData>
    void RemoveRuntimeData(std::string_view runtimeId) {
        if (const std::shared_ptr<TRuntime> listed = GetRuntimeData(runtimeId)) {
            Unlist(listed);
            SavedRecords().template RemovePlayerEntityBaseData<TPlayerEntityData>(listed->RuntimeId());
        }
    }
    /// As by runtime id, for the listed value object shown by the same view as `runtimeVO`.
    template <typename TPlayerEntityData>
    void RemoveRuntimeData(const std::shared_ptr<TRuntime>& runtimeVO) {
        if (!runtimeVO) {
            return;
        }
        if (const std::shared_ptr<TRuntime> listed = GetRuntimeData(runtimeVO->template GetEntityView<TEntityView>())) {
            RemoveRuntimeData<TPlayerEntityData>(listed->RuntimeId());
        }
    }
    /// Moves the listed value object and its saved record to the target node.
    template <typename TPlayerEntityData>
    void ReplaceEntityNodeData(std::string_view runtimeId, Vector2Int targetNodeId) {
        if (const std::shared_ptr<TRuntime> listed = GetRuntimeData(runtimeId)) {
            listed->SetNodeId(targetNodeId);
        }
        SavedRecords().template ReplaceNodeId<TPlayerEntityData>(runtimeId, targetNodeId);
    }

protected:
    [[nodiscard]] virtual IPlayerModel& SavedRecords() = 0;
    /// Takes that very object off the list.
    virtual void Unlist(const std::shared_ptr<TRuntime>& runtimeVO) = 0;
};

}  // namespace quarry
