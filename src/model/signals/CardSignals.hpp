#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Manager cards on stations and the forge.
class CardSignals : public engine::Object {
public:
    /// (entity, card config id)
    toolkit::Signal<std::shared_ptr<ICardAssignableRuntimeVO>, std::string> AttemptToAssign;
    /// (entity, card config id)
    toolkit::Signal<std::shared_ptr<ICardAssignableRuntimeVO>, std::string> Assigned;
};

}  // namespace quarry
