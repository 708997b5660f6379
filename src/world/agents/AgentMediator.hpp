#pragma once

#include <memory>
#include <string>

#include "engine/animation/ParticleEffect.hpp"
#include "model/config/AgentConfigVO.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/views/IAgentView.hpp"
#include "world/agents/AgentView.hpp"
#include "world/entities/AssignorMediator.hpp"

namespace quarry {

/// A miner's mediator: poses for pick-up and drop, the drag and position signals, return to the pool when its
/// agent is removed, and the debris effect on each hit while it mines.
class AgentMediator final
    : public AssignorMediator<IAgentListModel, AgentConfigVO, AgentRuntimeVO, IAgentView, AgentSignals> {
    using Base = AssignorMediator<IAgentListModel, AgentConfigVO, AgentRuntimeVO, IAgentView, AgentSignals>;

public:
    static constexpr std::string_view kMiningVFXKey = "stone_debris";
    /// Seconds of the glide onto the drop node.
    static constexpr float kReleaseGlideSeconds = 0.2f;

    void Inject(toolkit::Injector& injector) override;
    /// Order: the assignor step, facing the camera, the view's five listeners, then `AgentSignals.Removed`.
    void OnRegister() override;
    /// A debris effect still held goes back to the pool.
    void OnRemove() override;

    void AssignToEntityListener(const std::shared_ptr<IAssignorEntityRuntimeVO>& assignorVO,
                                const std::shared_ptr<IAssigneeEntityRuntimeVO>& assigneeVO) override;
    void UnAssignToEntityListener(const std::string& assignorEntityRuntimeID,
                                  const std::string& assigneeEntityRuntimeID) override;

    [[nodiscard]] const std::shared_ptr<engine::ParticleEffect>& MiningVFX() const { return _miningVFX; }

private:
    void OnSelectedListener();
    void OnDraggingListener(engine::Vector3 position);
    void OnReleasedListener(const std::shared_ptr<Node>& node);
    void OnPositionChangingListener(engine::Vector3 position);
    void RemoveAgentListener(const std::shared_ptr<AgentRuntimeVO>& entityRuntimeVO);
    void OnMiningHitAnimationEvent();
    void ReturnMiningVFX();
    [[nodiscard]] bool IsOwn(const std::string& runtimeId) const;

    std::shared_ptr<AgentView> _agentView;
    std::shared_ptr<IPoolListModel> _poolListModel;
    std::shared_ptr<pool::IPoolable> miningVFXItem;
    std::shared_ptr<engine::ParticleEffect> _miningVFX;
};

}  // namespace quarry
