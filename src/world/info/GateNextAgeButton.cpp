/*
 * Ties a pooled button's press to one callback at a time and drops it when the button returns to
 * the pool. `ReadFields` has to resolve the button before `Initialize`, which otherwise connects
 * nothing.
 */
#include "world/info/GateNextAgeButton.hpp"

#include <utility>

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"

namespace quarry {

void GateNextAgeButton::Initialize(std::function<void(GateNextAgeButton&)> clickedCallback) {
    // Disconnecting first keeps repeated calls from stacking handlers; an empty callback just
    // removes the old one.
    RemoveClickListener();
    if (_button && clickedCallback) {
        clickListener = _button->OnClick().Connect([this, callback = std::move(clickedCallback)] { callback(*this); });
    }
}

void GateNextAgeButton::OnGetFromPool() {
    GetGameObject().SetActive(true);
}

void GateNextAgeButton::OnReturnFromPool() {
    GetGameObject().SetActive(false);
    RemoveClickListener();
}

void GateNextAgeButton::RemoveClickListener() {
    if (_button && clickListener) {
        _button->OnClick().Disconnect(*clickListener);
    }
    // Clearing the id makes a second removal do nothing.
    clickListener.reset();
}

void GateNextAgeButton::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<engine::Button>("_button", [this](const auto& button) { _button = button; });
    poolKey = fields.ReadString("PoolKey", poolKey);
}

}  // namespace quarry
