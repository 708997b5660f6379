#pragma once

#include "engine/scene/Object.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Start-up of the game context.
class GameSignals : public engine::Object {
public:
    /// The launcher has finished: the game starts and loads its level.
    toolkit::Signal<> Init;
    /// A level's entities are placed: their saved assignments are restored.
    toolkit::Signal<> InitEntityAssignments;
    toolkit::Signal<> Start;
};

}  // namespace quarry
