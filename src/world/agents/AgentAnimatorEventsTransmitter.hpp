#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.hpp"
#include "engine/scene/IMessageReceiver.hpp"

namespace quarry {

/// Sits on a miner's animated model and passes the mining animation's hit on to whoever listens.
class AgentAnimatorEventsTransmitter final : public engine::Component, public engine::IMessageReceiver {
public:
    static constexpr std::string_view kMiningHitMessage = "MiningHitAnimationEvent";

    std::function<void()> OnMiningHitAnimationEvent;

    /// The moment the pick hits.
    void MiningHitAnimationEvent();
    void OnMessage(std::string_view name) override;
};

}  // namespace quarry
