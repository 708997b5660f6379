#pragma once

#include "toolkit/Mediator.hpp"

namespace quarry {

/// The canvas blocker's mediator: the blocker's canvas group does the blocking, so it has nothing to do.
class CanvasBlockerScreensMediator final : public toolkit::Mediator {};

}  // namespace quarry
