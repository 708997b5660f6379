#pragma once

#include <memory>

#include "model/pool/IPoolListModel.hpp"
#include "model/views/IPoolableAssigneeView.hpp"
#include "world/entities/EntityMediator.hpp"

namespace quarry {

/// The mediator of a pooled entity view: the entity mediator with the view pool and, for a mined entity, the
/// view as a pooled assignee (none on the forge's view).
template <typename TEntityListModel, typename TConfig, typename TRuntime, typename TEntityView>
class PoolableEntityMediator : public EntityMediator<TEntityListModel, TConfig, TRuntime, TEntityView> {
    using Base = EntityMediator<TEntityListModel, TConfig, TRuntime, TEntityView>;

public:
    void Inject(toolkit::Injector& injector) override {
        Base::Inject(injector);
        injector.Get(_poolListModel);
    }

    void OnRegister() override {
        Base::OnRegister();
        _assigneeEntityView = this->GetGameObject().template GetComponent<IPoolableAssigneeView>();
    }

protected:
    std::shared_ptr<IPoolListModel> _poolListModel;
    std::shared_ptr<IPoolableAssigneeView> _assigneeEntityView;
};

}  // namespace quarry
