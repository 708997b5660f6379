#pragma once

#include <memory>

#include "engine/scene/GameObject.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"
#include "model/signals/EntityInfoUISignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/Mediator.hpp"
#include "world/info/EntityInfoCanvasView.hpp"

namespace quarry {

/// The mediator of one kind's info canvas: every canvas hears every entity and keeps only its own kind's; at the
/// level's completion every element is freed at once.
template <typename TEntityView, typename TUIPrefab, typename TRuntimeVO, typename TConfigVO, typename TEntityListModel>
class EntityInfoCanvasMediator : public toolkit::Mediator {
public:
    using CanvasView = EntityInfoCanvasView<TEntityView, TRuntimeVO, TUIPrefab, TEntityListModel, TConfigVO>;

    void Inject(toolkit::Injector& injector) override {
        Mediator::Inject(injector);
        injector.Get(_entityListModel);
        injector.Get(_entityInfoUISignals);
        injector.Get(_levelSignals);
    }

    /// Order: the canvas of its object, its `Init`, the three listeners, then the canvas handed to the kind's
    /// list model. An object without the canvas logs one line and listens to nothing.
    void OnRegister() override {
        Mediator::OnRegister();
        _entityInfoCanvasView = GetGameObject().template GetComponent<CanvasView>();
        if (!_entityInfoCanvasView) {
            engine::Log::Error("EntityInfoCanvasMediator", GetGameObject().GetName() + " has no info canvas");
            return;
        }
        _entityInfoCanvasView->Init();
        Listen(_entityInfoUISignals->AddEntityToCanvas, &EntityInfoCanvasMediator::AddEntityToCanvasListener);
        Listen(_entityInfoUISignals->RemoveEntityFromCanvas, &EntityInfoCanvasMediator::RemoveEntityFromCanvasListener);
        Listen(_levelSignals->Completed, &EntityInfoCanvasMediator::LevelCompletedListener);
        _entityListModel->SetEntityInfoCanvasView(_entityInfoCanvasView);
    }

    /// Attaches an element for an entity of this kind.
    virtual void AddEntityToCanvasListener(const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) {
        if (const auto own = std::dynamic_pointer_cast<TRuntimeVO>(runtimeVO)) {
            _entityInfoCanvasView->AddEntityUI(own);
        }
    }

    /// Detaches the element of an entity of this kind.
    virtual void RemoveEntityFromCanvasListener(const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) {
        if (const auto own = std::dynamic_pointer_cast<TRuntimeVO>(runtimeVO)) {
            _entityInfoCanvasView->RemoveEntityUI(own);
        }
    }

    void LevelCompletedListener() { _entityInfoCanvasView->DisableAllUIPrefabs(); }

protected:
    std::shared_ptr<TEntityListModel> _entityListModel;
    std::shared_ptr<EntityInfoUISignals> _entityInfoUISignals;
    std::shared_ptr<LevelSignals> _levelSignals;
    std::shared_ptr<CanvasView> _entityInfoCanvasView;
};

}  // namespace quarry
