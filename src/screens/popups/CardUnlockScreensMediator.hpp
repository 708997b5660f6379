#pragma once

#include "toolkit/Mediator.hpp"

namespace quarry {

/// The mediator of CardUnlockScreensView: the screen has no behaviour yet, so there is nothing to mediate.
class CardUnlockScreensMediator final : public toolkit::Mediator {};

}  // namespace quarry
