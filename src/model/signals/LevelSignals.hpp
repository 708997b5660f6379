#pragma once

#include "engine/scene/Object.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Level flow.
class LevelSignals : public engine::Object {
public:
    toolkit::Signal<> Load;
    toolkit::Signal<> Start;
    toolkit::Signal<> Stop;
    toolkit::Signal<> Completed;
    /// The chest screen has closed: the next level loads.
    toolkit::Signal<> LevelCompleteClaimButtonClicked;
};

}  // namespace quarry
