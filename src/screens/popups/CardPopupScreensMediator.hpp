#pragma once

#include "toolkit/Mediator.hpp"

namespace quarry {

/// The mediator of CardPopupScreensView: the screen has no behaviour yet, so there is nothing to mediate.
class CardPopupScreensMediator final : public toolkit::Mediator {};

}  // namespace quarry
