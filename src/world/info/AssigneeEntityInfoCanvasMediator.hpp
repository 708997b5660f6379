/*
 * Routes mining signals to the canvas of one mined kind. A signal brings a container, its entity's
 * type is tested against `TRuntimeVO`, and the canvas then updates or detaches that entity's
 * element. The base has to register first, because it finds the canvas that is cast here.
 */
#pragma once

#include <memory>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/lists/MiningDataContainer.hpp"
#include "world/info/AssigneeEntityInfoCanvasView.hpp"
#include "world/info/EntityInfoCanvasMediator.hpp"

namespace quarry {

/// The mediator of a mined kind's canvas: the mining signals of its own kind's entities reach the canvas.
template <typename TEntityView, typename TUIPrefab, typename TRuntimeVO, typename TConfigVO, typename TEntityListModel>
class AssigneeEntityInfoCanvasMediator
    : public EntityInfoCanvasMediator<TEntityView, TUIPrefab, TRuntimeVO, TConfigVO, TEntityListModel> {
    using Base = EntityInfoCanvasMediator<TEntityView, TUIPrefab, TRuntimeVO, TConfigVO, TEntityListModel>;

public:
    using AssigneeCanvasView =
        AssigneeEntityInfoCanvasView<TEntityView, TRuntimeVO, TUIPrefab, TEntityListModel, TConfigVO>;

    void Inject(toolkit::Injector& injector) override {
        Base::Inject(injector);
        injector.Get(_functionBinder);
    }

    void OnRegister() override {
        Base::OnRegister();
        // The base class depends on the template parameters, so its members are found only through
        // `this->`.
        _view = std::dynamic_pointer_cast<AssigneeCanvasView>(this->_entityInfoCanvasView);
        // Null when the base found no canvas, and also when the canvas is not of the assignee
        // type; in that second case the base's listeners stay connected, so elements still come
        // and go but get no mining updates.
        if (!_view) {
            return;
        }
        this->Listen(this->_entityInfoUISignals->Mining, &AssigneeEntityInfoCanvasMediator::MiningListener);
        this->Listen(this->_entityInfoUISignals->MiningCompleted,
                     &AssigneeEntityInfoCanvasMediator::MiningCompletedListener);
    }

    void MiningListener(const std::shared_ptr<MiningDataContainer>& container) {
        if (IsOwnKind(container)) {
            _view->Mining(container);
        }
    }

    // Connected by member pointer, which still dispatches virtually: an override in a derived
    // mediator is what runs.
    virtual void MiningCompletedListener(const std::shared_ptr<MiningDataContainer>& container) {
        if (IsOwnKind(container)) {
            _view->MiningCompleted(container);
        }
    }

protected:
    // False for a null container and for one without an entity, since casting a null pointer gives
    // null.
    [[nodiscard]] static bool IsOwnKind(const std::shared_ptr<MiningDataContainer>& container) {
        return container && std::dynamic_pointer_cast<TRuntimeVO>(container->assigneeRuntimeVO) != nullptr;
    }

    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<AssigneeCanvasView> _view;
};

}  // namespace quarry
