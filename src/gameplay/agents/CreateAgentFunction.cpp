/*
 * Turns a creation request into a live agent by joining four models: configuration and value
 * objects from the agent list, the saved record from the player model, the view from the pool and
 * the parent from the grid. Execute runs the checks that can refuse a request before the helpers
 * that add anything, and those helpers look for what the node already has. The record links the
 * later steps: its node finds the value object, and its runtime id goes to the view and to a newly
 * added value object.
 */
#include "gameplay/agents/CreateAgentFunction.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "model/config/LevelNodeEntityData.hpp"
#include "model/grid/IGridView.hpp"
#include "model/records/PlayerAgentData.hpp"
#include "model/utils/LogUtils.hpp"
#include "model/views/IEntityView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {
namespace {

/// Agent views are pooled under their configured name in lower case ("miner level 1").
std::string PoolKeyOf(const AgentConfigVO& config) {
    std::string key = config.name;
    // The letter is taken as unsigned char because std::tolower is undefined for the negative
    // values a plain char can hold.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return key;
}

}  // namespace

void CreateAgentFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_agentListModel);
    injector.Get(_gridModel);
    injector.Get(_poolListModel);
}

std::shared_ptr<AgentRuntimeVO> CreateAgentFunction::Execute(std::shared_ptr<AgentCreationInfoContainer> request) {
    const std::shared_ptr<AgentConfigVO> config = _agentListModel->GetConfigVO(request->configId);
    if (!config) {
        LogUtils::LogError(*this, "CONFIG_DATA_NOT_FOUND => " + request->configId + "; no agent created");
        return nullptr;
    }
    // The node is optional in a request, so this check must stay ahead of the dereference further
    // down.
    if (!request->nodeId) {
        LogUtils::LogError(*this, "an agent request names no node; no agent created");
        return nullptr;
    }
    // The pool has said why when it gives nothing.
    const std::shared_ptr<IEntityView> view = TakeView(*config);
    if (!view) {
        return nullptr;
    }
    const std::shared_ptr<PlayerAgentData> record = GetOrAddRecord(*config, *request, *request->nodeId);
    std::shared_ptr<AgentRuntimeVO> agent = GetOrAddRuntimeData(*config, *record);
    SetUpView(*view, *record);
    // The level comes from the record, not the request: if the node holds a saved agent of level 3
    // and the request says 1, Initialize gets 3.
    agent->Initialize(record->level, *config, view, *record, _playerModel->GetGameLevelIndex());
    return agent;
}

std::shared_ptr<IEntityView> CreateAgentFunction::TakeView(const AgentConfigVO& config) {
    const auto type = static_cast<AssetBundleType>(config.ageType);
    // The cast passes a null pool result on as null, which Execute turns into no agent.
    return std::dynamic_pointer_cast<IEntityView>(_poolListModel->GetPoolItem<IAgentView>(PoolKeyOf(config), type));
}

std::shared_ptr<PlayerAgentData> CreateAgentFunction::GetOrAddRecord(const AgentConfigVO& config,
                                                                     const AgentCreationInfoContainer& request,
                                                                     Vector2Int nodeId) {
    // The lookup goes by node alone, so the request's configuration id and level count only when a
    // new record is added.
    if (std::shared_ptr<PlayerAgentData> saved = _playerModel->GetPlayerEntityData<PlayerAgentData>(nodeId)) {
        return saved;
    }
    LevelNodeEntityData placement;
    placement.configId = request.configId;
    placement.level = request.level;
    placement.nodeId = nodeId;
    return _playerModel->AddPlayerEntityData<PlayerAgentData>(config, placement);
}

std::shared_ptr<AgentRuntimeVO> CreateAgentFunction::GetOrAddRuntimeData(const AgentConfigVO& config,
                                                                         const PlayerAgentData& record) {
    if (std::shared_ptr<AgentRuntimeVO> listed = _agentListModel->GetRuntimeData(record.nodeId)) {
        return listed;
    }
    return _agentListModel->AddRuntimeData(config.configId, record.nodeId, record.runtimeId);
}

void CreateAgentFunction::SetUpView(IEntityView& view, const PlayerAgentData& record) {
    // Without a grid view the parent is left as it was. With one, the reference cast throws
    // std::bad_cast for a view that is not poolable.
    if (const std::shared_ptr<IGridView>& grid = _gridModel->View()) {
        dynamic_cast<pool::IPoolable&>(view).gameObject().SetParent(&grid->transform().Owner());
    }
    // The runtime id is already set when the view's Initialize runs.
    view.SetRuntimeId(record.runtimeId);
    view.Initialize();
}

}  // namespace quarry
