/*
 * Turns one named animation message into a signal: OnMessage compares the name exactly, ignores
 * any other message, and dispatches to the listeners through the same method that code can call
 * directly.
 */
#pragma once

#include <string_view>

#include "engine/scene/Component.hpp"
#include "engine/scene/IMessageReceiver.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Relays the holder card's animation event "RewardAnimationCompleted".
class CardHolderAnimationEvent final : public engine::Component, public engine::IMessageReceiver {
public:
    toolkit::Signal<> OnRewardAnimationCompleted;

    void RewardAnimationCompleted() { OnRewardAnimationCompleted.Dispatch(); }
    void OnMessage(std::string_view name) override {
        if (name == "RewardAnimationCompleted") {
            RewardAnimationCompleted();
        }
    }
};

}  // namespace quarry
