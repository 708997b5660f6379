/*
 * Holds the pop-up's two buttons and turns their presses into the signals that the mediator
 * listens to. ReadFields asks for the button references and InitUI connects those that are set at
 * its first call, so the references have to be in place by then.
 */
#include "screens/nextmine/NextMinePopUpScreensView.hpp"

#include "engine/resources/TemplateFields.hpp"

namespace quarry {

namespace {

constexpr int kPopUpLayer = 2;

}  // namespace

void NextMinePopUpScreensView::InitUI() {
    // A second connection to the same button would dispatch its signal twice for one press.
    if (hasPressHandlers) {
        return;
    }
    hasPressHandlers = true;
    if (_claimButton) {
        static_cast<void>(_claimButton->OnClick().Connect([this] { ClaimButtonClicked(); }));
    }
    if (_closeButton) {
        static_cast<void>(_closeButton->OnClick().Connect([this] { CloseButtonClicked(); }));
    }
}

void NextMinePopUpScreensView::ClaimButtonClicked() {
    OnClaimButtonClicked.Dispatch();
}

void NextMinePopUpScreensView::CloseButtonClicked() {
    OnCloseButtonClicked.Dispatch();
}

int NextMinePopUpScreensView::Layer() const {
    // Without a panel record the answer is layer 2.
    return vo() ? vo()->LayerIndex() : kPopUpLayer;
}

void NextMinePopUpScreensView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    fields.ReadComponentReference<engine::Button>("_claimButton",
                                                  [this](const auto& button) { _claimButton = button; });
    fields.ReadComponentReference<engine::Button>("_closeButton",
                                                  [this](const auto& button) { _closeButton = button; });
}

}  // namespace quarry
