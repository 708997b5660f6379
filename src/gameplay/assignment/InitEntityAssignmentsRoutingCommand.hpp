#pragma once

#include "framework/command/MVCCommand.hpp"

namespace quarry {

/// Restores the saved links once a level's entities are placed, and again after every agent's creation (so live
/// links are written again unchanged): stations, rocks, gates, then agents.
class InitEntityAssignmentsRoutingCommand final : public MVCCommand<> {
public:
    void Execute() override;
};

}  // namespace quarry
