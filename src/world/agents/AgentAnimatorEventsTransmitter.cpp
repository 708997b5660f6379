/*
 * Turns a message named kMiningHitMessage into a callback; other names, and a hit while no
 * callback is set, are ignored.
 */
#include "world/agents/AgentAnimatorEventsTransmitter.hpp"

namespace quarry {

void AgentAnimatorEventsTransmitter::MiningHitAnimationEvent() {
    if (OnMiningHitAnimationEvent) {
        OnMiningHitAnimationEvent();
    }
}

void AgentAnimatorEventsTransmitter::OnMessage(std::string_view name) {
    if (name == kMiningHitMessage) {
        MiningHitAnimationEvent();
    }
}

}  // namespace quarry
