#pragma once

#include <string>

#include "engine/scene/Object.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// The server layer's signals.
class BackendServiceSignals final : public engine::Object {
public:
    /// An answer arrived for the command.
    toolkit::Signal<std::string> ResponseHelper;
};

}  // namespace quarry
