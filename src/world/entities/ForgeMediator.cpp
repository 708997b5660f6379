/*
 * Starts the forge's earning after its placement and passes agent purchases on to the view as a
 * burst.
 */
#include "world/entities/ForgeMediator.hpp"

#include "toolkit/Injector.hpp"
#include "world/entities/ForgeView.hpp"

namespace quarry {

void ForgeMediator::Inject(toolkit::Injector& injector) {
    Base::Inject(injector);
    injector.Get(_forgeListModel);
    injector.Get(_earnableSignals);
    injector.Get(_agentSignals);
    injector.Get(_analyticsSignals);
}

void ForgeMediator::OnRegister() {
    Base::OnRegister();
    // This _view hides the node mediator's member of the same name, which the base step has just
    // filled; the runtime id is therefore read through EntityBaseView.
    _view = GetGameObject().GetComponent<ForgeView>();
    Listen(_agentSignals->CreateToSlot, &ForgeMediator::AgentCreatedListener);
}

void ForgeMediator::InitNodeEntity() {
    Base::InitNodeEntity();
    const std::shared_ptr<IEntityView>& view = EntityBaseView();
    if (!view) {
        return;
    }
    // Without a value object there is nothing to earn, so no tick starts.
    if (const std::shared_ptr<ForgeRuntimeVO> forge = _forgeListModel->GetRuntimeData(view->GetRuntimeId())) {
        _earnableSignals->TickStarted.Dispatch(forge);
    }
}

void ForgeMediator::AgentCreatedListener(std::shared_ptr<AgentCreationInfoContainer> /*agentCreationInfoContainer*/) {
    if (_view) {
        _view->AgentBuy();
    }
}

}  // namespace quarry
