#pragma once

#include <memory>
#include <string>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/grid/GetClosestNodeFunction.hpp"
#include "model/grid/IGridView.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"
#include "model/runtime/IAssignorEntityRuntimeVO.hpp"
#include "model/views/IAssignorView.hpp"
#include "world/entities/EntityMediator.hpp"

namespace quarry {

/// The mediator of an entity that mines (an agent): when its own entity is assigned, its view turns toward the
/// assignee's node nearest to it; when unassigned, the view is told so. `TAssignorSignals` is an
/// `AssignorSignals`.
template <typename TEntityListModel, typename TConfig, typename TRuntime, typename TEntityView,
          typename TAssignorSignals>
class AssignorMediator : public EntityMediator<TEntityListModel, TConfig, TRuntime, TEntityView> {
    using Base = EntityMediator<TEntityListModel, TConfig, TRuntime, TEntityView>;

public:
    void Inject(toolkit::Injector& injector) override {
        Base::Inject(injector);
        injector.Get(_assignorSignals);
        injector.Get(_functionBinder);
    }

    /// Order: the entity step, then `_assignorView`, then listening to `Assign` and `UnAssign`.
    void OnRegister() override {
        Base::OnRegister();
        _assignorView = this->GetGameObject().template GetComponent<IAssignorView>();
        this->Listen(_assignorSignals->Assign, &AssignorMediator::AssignToEntityListener);
        this->Listen(_assignorSignals->UnAssign, &AssignorMediator::UnAssignToEntityListener);
    }

    /// Only for its own agent, standing on a grid node: the assignee's node closest to that node, when there is
    /// one, becomes the view's target.
    virtual void AssignToEntityListener(const std::shared_ptr<IAssignorEntityRuntimeVO>& assignorVO,
                                        const std::shared_ptr<IAssigneeEntityRuntimeVO>& assigneeVO) {
        if (!IsOwn(assignorVO ? assignorVO->RuntimeId() : std::string()) || !_assignorView) {
            return;
        }
        const std::shared_ptr<IEntityView> agentView = assignorVO->BaseView();
        const std::shared_ptr<IGridView>& grid = this->_gridModel->View();
        const std::shared_ptr<Node> centerNode = agentView && grid ? grid->GetNode(agentView->GetNodeId()) : nullptr;
        if (!centerNode) {
            return;
        }
        const std::shared_ptr<Node> closest =
            _functionBinder->template Run<std::shared_ptr<Node>, GetClosestNodeFunction>(
                std::shared_ptr<IEntityRuntimeVO>(assigneeVO), centerNode);
        if (closest) {
            _assignorView->AssignedToEntity(closest->center, centerNode);
        }
    }

    /// Only for its own agent; the assignee is not looked at.
    virtual void UnAssignToEntityListener(const std::string& assignorEntityRuntimeID,
                                          const std::string& /*assigneeEntityRuntimeID*/) {
        if (IsOwn(assignorEntityRuntimeID) && _assignorView) {
            _assignorView->UnAssignedToEntity();
        }
    }

protected:
    std::shared_ptr<TAssignorSignals> _assignorSignals;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<IAssignorView> _assignorView;

private:
    [[nodiscard]] bool IsOwn(const std::string& runtimeId) const {
        const std::shared_ptr<IEntityView>& view = this->EntityBaseView();
        return view && !runtimeId.empty() && runtimeId == view->GetRuntimeId();
    }
};

}  // namespace quarry
