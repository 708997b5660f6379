#pragma once

#include <string_view>

#include "engine/scene/Component.hpp"
#include "engine/scene/IMessageReceiver.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// On the manager-card screen's animated panel: the opening clip's end event "PanelRetrieveAnimationCompleted"
/// raises `OnPanelRetrieveAnimationCompleted`.
class CardManagerPanelAnimator final : public engine::Component, public engine::IMessageReceiver {
public:
    toolkit::Signal<> OnPanelRetrieveAnimationCompleted;

    void PanelRetrieveAnimationCompleted() { OnPanelRetrieveAnimationCompleted.Dispatch(); }
    void OnMessage(std::string_view name) override {
        if (name == "PanelRetrieveAnimationCompleted") {
            PanelRetrieveAnimationCompleted();
        }
    }
};

}  // namespace quarry
