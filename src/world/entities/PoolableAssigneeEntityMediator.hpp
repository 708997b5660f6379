#pragma once

#include <memory>

#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"
#include "model/signals/AssignableSignals.hpp"
#include "world/entities/PoolableEntityMediator.hpp"

namespace quarry {

/// The mediator of a mined entity's pooled view (a station, a rock, a gate): when its own entity is removed, the
/// view goes back to the pool and the entity's info element leaves its canvas.
template <typename TEntityListModel, typename TConfig, typename TRuntime, typename TEntityView>
class PoolableAssigneeEntityMediator : public PoolableEntityMediator<TEntityListModel, TConfig, TRuntime, TEntityView> {
    using Base = PoolableEntityMediator<TEntityListModel, TConfig, TRuntime, TEntityView>;

public:
    void Inject(toolkit::Injector& injector) override {
        Base::Inject(injector);
        injector.Get(_assignableSignals);
    }

    void OnRegister() override {
        Base::OnRegister();
        this->Listen(_assignableSignals->Removed, &PoolableAssigneeEntityMediator::RemovedListener);
    }

    /// Only for its own entity. Order: the view back to the pool (which unregisters it and so removes this
    /// mediator), then `EntityInfoUISignals.RemoveEntityFromCanvas`.
    /// Warning: the mediator holds itself until it returns, since the pool return lets go of it.
    virtual void RemovedListener(const std::shared_ptr<IAssigneeEntityRuntimeVO>& entityRuntimeVO) {
        const std::shared_ptr<IEntityView>& view = this->EntityBaseView();
        if (!entityRuntimeVO || !view || entityRuntimeVO->RuntimeId() != view->GetRuntimeId()) {
            return;
        }
        const std::shared_ptr<engine::Object> self = this->shared_from_this();
        const std::shared_ptr<EntityInfoUISignals> uiSignals = this->_entityInfoUISignals;
        this->_poolListModel->ReleasePoolItem(view);
        uiSignals->RemoveEntityFromCanvas.Dispatch(entityRuntimeVO);
    }

protected:
    std::shared_ptr<AssignableSignals> _assignableSignals;
};

}  // namespace quarry
