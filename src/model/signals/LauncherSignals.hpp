#pragma once

#include "engine/scene/Object.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// The launcher context.
class LauncherSignals : public engine::Object {
public:
    /// Runs the launcher's start sequence.
    toolkit::Signal<> Start;
};

}  // namespace quarry
