/*
 * Keeps a pooled agent view inside the cage while the cage stands on the grid. InitNodeEntity lets
 * the base place the cage, then borrows the agent from the pool and parents it to the cage's
 * object. _agent is the one record of that loan: ReleaseAgent returns it to the pool and does
 * nothing when the cage holds no agent.
 */
#include "world/entities/CageResourceMediator.hpp"

#include <string>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"
#include "world/agents/AgentView.hpp"
#include "world/entities/CageResourceView.hpp"

namespace quarry {

void CageResourceMediator::Inject(toolkit::Injector& injector) {
    ResourceMediator::Inject(injector);
    injector.Get(_agentListModel);
}

void CageResourceMediator::OnRegister() {
    ResourceMediator::OnRegister();
    _cageView = GetGameObject().GetComponent<CageResourceView>();
}

void CageResourceMediator::OnRemove() {
    ResourceMediator::OnRemove();
    ReleaseAgent();
}

void CageResourceMediator::InitNodeEntity() {
    ResourceMediator::InitNodeEntity();
    const std::shared_ptr<IEntityView>& view = EntityBaseView();
    const std::shared_ptr<ResourceRuntimeVO> cage =
        view ? _entityListModel->GetRuntimeData(view->GetRuntimeId()) : nullptr;
    if (!cage) {
        return;
    }
    // The cage's level doubles as the agent configuration's id: a cage of level 3 asks for
    // configuration 3.
    const std::shared_ptr<AgentConfigVO> config = _agentListModel->GetConfigVOById(cage->EntityLevel());
    if (!config) {
        LogUtils::LogError(*this, "CONFIG_DATA_NOT_FOUND => " + std::to_string(cage->EntityLevel()));
        return;
    }
    // Taking a new agent overwrites _agent, so one still held has to go back first or the pool
    // would not get it back.
    ReleaseAgent();
    _agent = _poolListModel->GetPoolItem<AgentView>(config->configId, static_cast<AssetBundleType>(config->ageType));
    if (!_agent) {
        return;
    }
    _agent->GetGameObject().SetParent(&GetGameObject(), false);
    // The position counts from the parent, so zero is the cage's own origin, wherever the agent
    // stood before.
    _agent->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void CageResourceMediator::RemovedListener(const std::shared_ptr<IAssigneeEntityRuntimeVO>& entityRuntimeVO) {
    const std::shared_ptr<IEntityView>& view = EntityBaseView();
    if (entityRuntimeVO && view && entityRuntimeVO->RuntimeId() == view->GetRuntimeId()) {
        ReleaseAgent();
    }
    // The base is called for any entity, matching or not.
    ResourceMediator::RemovedListener(entityRuntimeVO);
}

void CageResourceMediator::ReleaseAgent() {
    if (!_agent) {
        return;
    }
    // Moving empties _agent before the pool is called, so a repeated call finds nothing to
    // release.
    const std::shared_ptr<AgentView> agent = std::move(_agent);
    _poolListModel->ReleasePoolItem(agent);
}

}  // namespace quarry
