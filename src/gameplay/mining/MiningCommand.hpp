#pragma once

#include <memory>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "framework/command/MVCCommand.hpp"
#include "framework/context/ContextKeys.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "model/lists/IMiningListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/runtime/AssigneeData.hpp"
#include "model/signals/AssignableSignals.hpp"
#include "model/signals/EntityInfoUISignals.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

/// Starts, re-times or stops the drain of one mined entity of the kind of `TEntityListModel` after its agents' power
/// changed: one scheduled action per entity takes power x frame time off its health every frame until the health is
/// used up. An entity mined out is left alone; power 0 removes the drain and keeps the health. A re-timed or resumed
/// drain runs for the work left after what time skips credited. Order at completion: health exactly 0,
/// `EntityInfoUISignals.MiningCompleted`, the health saved at once, `AssignableSignals.MiningCompleted`. The drain's
/// callbacks hold this command and the entity's container, which holds the drain; removing or completing the drain
/// drops them.
template <typename TEntityListModel>
class MiningCommand final : public MVCCommand<std::shared_ptr<AssigneeData>> {
public:
    void Inject(toolkit::Injector& injector) override {
        MVCCommand::Inject(injector);
        injector.Get(entityListModel);
        injector.Get(miningListModel);
        injector.Get(playerModel);
        injector.Get(updateProvider);
        injector.Get(entityInfoUISignals);
        injector.Get(assignableSignals);
        injector.Get(contextView, CONTEXT_VIEW);
    }

    void Execute(std::shared_ptr<AssigneeData> assigneeData) override {
        runtimeVO = entityListModel->GetRuntimeData(assigneeData->runtimeId);
        if (!runtimeVO || runtimeVO->HasMiningCompleted()) {
            return;
        }
        miningData = miningListModel->GetMiningData(runtimeVO);
        const bool isDraining = miningData->miningUpdateAction && miningData->miningUpdateAction->IsRunning();
        // Without power a new drain would never end; the entity waits for its next agent instead.
        if (runtimeVO->AssignorTotalPower() == 0.0) {
            if (isDraining) {
                updateProvider->RemoveUpdateScheduledAction(miningData->miningUpdateAction);
            }
            miningData->miningUpdateAction = nullptr;
            return;
        }
        if (isDraining) {
            miningData->miningUpdateAction->UpdateRemainingTime(miningData->CreditedRemainingTime());
            return;
        }
        miningData->miningUpdateAction = updateProvider->AddUpdateScheduledAction(
            miningData->CreditedRemainingTime(), [self = engine::SharedFrom(this)] { self->Drain(); },
            [self = engine::SharedFrom(this)] { self->Complete(); });
    }

private:
    using RuntimeVO = typename TEntityListModel::RuntimeType;

    void Drain() {
        const float frameTime = contextView->GetScene().GetEngine().GetClock().DeltaTime();
        const double health =
            runtimeVO->CurrentHealth() - runtimeVO->AssignorTotalPower() * static_cast<double>(frameTime);
        entityListModel->SetEntityCurrentHealth(runtimeVO, health);
        playerModel->template SetAssigneeEntityCurrentHealth<RuntimeVO>(runtimeVO->RuntimeId(), health, false);
        entityInfoUISignals->Mining.Dispatch(miningData);
    }

    void Complete() {
        entityListModel->SetEntityCurrentHealth(runtimeVO, 0.0);
        miningData->creditedWork = 0.0;
        entityInfoUISignals->MiningCompleted.Dispatch(miningData);
        playerModel->template SetAssigneeEntityCurrentHealth<RuntimeVO>(runtimeVO->RuntimeId(), 0.0, true);
        assignableSignals->MiningCompleted.Dispatch(miningData);
    }

    std::shared_ptr<RuntimeVO> runtimeVO;
    std::shared_ptr<MiningDataContainer> miningData;
    std::shared_ptr<TEntityListModel> entityListModel;
    std::shared_ptr<IMiningListModel> miningListModel;
    std::shared_ptr<IPlayerModel> playerModel;
    std::shared_ptr<IUpdateProvider> updateProvider;
    std::shared_ptr<EntityInfoUISignals> entityInfoUISignals;
    std::shared_ptr<AssignableSignals> assignableSignals;
    std::shared_ptr<engine::GameObject> contextView;
};

}  // namespace quarry
