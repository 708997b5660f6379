#pragma once

#include <memory>

#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "gameplay/grid/EntityPlacement.hpp"
#include "model/signals/EntityInfoUISignals.hpp"
#include "model/views/IEntityView.hpp"
#include "toolkit/Connection.hpp"
#include "toolkit/Injector.hpp"
#include "world/entities/NodeMediator.hpp"

namespace quarry {

/// The mediator of an entity's view: it puts the view on its entity's node at the next `GridSignals.InitEntity`
/// after it registers, once, and then adds the entity's info element to its kind's canvas.
/// `TEntityListModel` lists the kind's value objects (`TRuntime`), found by the view's runtime id; `TEntityView` is
/// the kind's view interface, taken from the view's object.
template <typename TEntityListModel, typename TConfig, typename TRuntime, typename TEntityView>
class EntityMediator : public NodeMediator {
public:
    void Inject(toolkit::Injector& injector) override {
        NodeMediator::Inject(injector);
        injector.Get(_entityListModel);
        injector.Get(_entityInfoUISignals);
    }

    /// Order: the node step, then `_entityView`, then listening to `GridSignals.InitEntity`.
    void OnRegister() override {
        NodeMediator::OnRegister();
        _entityView = GetGameObject().template GetComponent<TEntityView>();
        entityBaseView = std::dynamic_pointer_cast<IEntityView>(_view);
        initEntityListener = _gridSignals->InitEntity.AddListener(this, &EntityMediator::InitNodeEntity);
        this->Record(initEntityListener);
    }

    /// Order: stops listening, so the entity is placed once; then the placement (level, node, occupation);
    /// then `CreateEntityUIPrefab`. A view that cannot be placed (no value object, no node) gets no info element.
    virtual void InitNodeEntity() {
        initEntityListener.Disconnect();
        if (!entityBaseView) {
            engine::Log::Error("EntityMediator", GetGameObject().GetName() + " has no entity view; not placed");
            return;
        }
        const std::shared_ptr<TRuntime> runtimeVO = _entityListModel->GetRuntimeData(entityBaseView->GetRuntimeId());
        if (EntityPlacement::Place(*entityBaseView, runtimeVO, *_gridModel, *_gridSignals)) {
            CreateEntityUIPrefab(runtimeVO);
        }
    }

    /// Asks the kind's info canvas for the entity's element.
    virtual void CreateEntityUIPrefab(std::shared_ptr<TRuntime> runtimeVO) {
        _entityInfoUISignals->AddEntityToCanvas.Dispatch(std::move(runtimeVO));
    }

protected:
    /// The view as an entity view: its runtime id ties it to its value object.
    [[nodiscard]] const std::shared_ptr<IEntityView>& EntityBaseView() const { return entityBaseView; }

    std::shared_ptr<TEntityView> _entityView;
    std::shared_ptr<TEntityListModel> _entityListModel;
    std::shared_ptr<EntityInfoUISignals> _entityInfoUISignals;

private:
    std::shared_ptr<IEntityView> entityBaseView;
    /// Recorded like every listener, and kept too: the placement takes it off on its own.
    toolkit::Connection initEntityListener;
};

}  // namespace quarry
