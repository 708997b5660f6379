#pragma once

#include <memory>

#include "framework/confirm/ConfirmPanelVO.hpp"
#include "framework/confirm/IConfirmPanel.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "toolkit/Mediator.hpp"

namespace quarry {

/// Drives the confirm dialog from its request: writes the request's texts and icon into the dialog, and on a
/// button runs the request's callback for it, then closes the dialog through the screen system, so it leaves the
/// open panels and is reported closed once. A second press before the dialog is gone does nothing.
/// Bind it with the dialog handed over as `IConfirmPanel`:
/// `screenBinder->Bind<ConfirmPanel>("Confirm").To<ConfirmPanelMediator>().ToAbstraction<IConfirmPanel>();`
class ConfirmPanelMediator final : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Listens to both buttons and fills the dialog. It is never toggled by its view.
    void OnRegister() override;

    /// The dialog's request, or null (after one error line at registration) when it is of another kind.
    [[nodiscard]] std::shared_ptr<ConfirmPanelVO> vo() const;

    std::shared_ptr<IConfirmPanel> view;
    std::shared_ptr<::quarry::ScreenSignals> ScreenSignals;

private:
    void OnConfirm();
    void OnCancel();
    void Close(const PanelCallback& callback);
    void FillDialog(const ConfirmPanelVO& record);

    bool isClosing = false;
};

}  // namespace quarry
