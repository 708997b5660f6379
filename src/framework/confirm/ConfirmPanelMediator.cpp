/*
 * Links the confirm dialog to its request. Registration listens to both buttons and copies the
 * request's texts and icon into the view; a press then goes through `Close`, which runs the
 * matching callback and asks the screen system to clear the dialog's layer. The request is looked
 * up through the view each time instead of being stored.
 */
#include "framework/confirm/ConfirmPanelMediator.hpp"

#include "engine/log/ContainedCall.hpp"
#include "engine/log/Log.hpp"
#include "framework/screen/IPanel.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "ConfirmPanelMediator";

}  // namespace

void ConfirmPanelMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(view);
    injector.Get(ScreenSignals);
}

void ConfirmPanelMediator::OnRegister() {
    Listen(view->onConfirm(), &ConfirmPanelMediator::OnConfirm);
    Listen(view->onCancel(), &ConfirmPanelMediator::OnCancel);
    if (const std::shared_ptr<ConfirmPanelVO> record = vo()) {
        FillDialog(*record);
    } else {
        engine::Log::Error(kSender,
                           "The confirm dialog was opened without a confirm request; its buttons only close it");
    }
}

// The view is known only as `IConfirmPanel`, so it is cast across to `IPanel`, which carries the
// request. Null results when the view is no panel, or the request is missing or of another type.
std::shared_ptr<ConfirmPanelVO> ConfirmPanelMediator::vo() const {
    const auto panel = std::dynamic_pointer_cast<IPanel>(view);
    return panel ? std::dynamic_pointer_cast<ConfirmPanelVO>(panel->vo()) : nullptr;
}

void ConfirmPanelMediator::OnConfirm() {
    const std::shared_ptr<ConfirmPanelVO> record = vo();
    // Without a request an empty callback is passed, so the dialog still closes.
    Close(record ? record->OnConfirm : PanelCallback());
}

void ConfirmPanelMediator::OnCancel() {
    const std::shared_ptr<ConfirmPanelVO> record = vo();
    Close(record ? record->OnCancel : PanelCallback());
}

void ConfirmPanelMediator::Close(const PanelCallback& callback) {
    if (isClosing) {
        return;
    }
    // Set before the callback runs, so a press or signal raised from inside it returns at the
    // check above instead of closing twice.
    isClosing = true;
    if (callback) {
        engine::CallContained(kSender, "the confirm dialog's callback", callback);
    }
    const auto panel = std::dynamic_pointer_cast<IPanel>(view);
    // Reads the panel's plain request, so a request of another kind still gives its own layer.
    // Layer 0 is used only when there is no panel or no request.
    const int layer = panel && panel->vo() ? panel->vo()->LayerIndex() : 0;
    ScreenSignals->ClearLayerPanel.Dispatch(layer);
}

// A field that is not set keeps what the template shows, while one set to an empty string does
// overwrite it.
void ConfirmPanelMediator::FillDialog(const ConfirmPanelVO& record) {
    if (record.Title) {
        view->SetTitle(*record.Title);
    }
    if (record.Description) {
        view->SetDescription(*record.Description);
    }
    if (record.ButtonLabel) {
        view->SetConfirmButtonLabel(*record.ButtonLabel);
    }
    if (record.CancelButtonLabel) {
        view->SetCancelButtonLabel(*record.CancelButtonLabel);
    }
    if (record.Icon) {
        view->SetIconName(*record.Icon);
    }
}

}  // namespace quarry
