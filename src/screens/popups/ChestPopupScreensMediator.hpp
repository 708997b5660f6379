#pragma once

#include "toolkit/Mediator.hpp"

namespace quarry {

/// The mediator of ChestPopupScreensView: the screen has no behaviour yet, so there is nothing to mediate.
class ChestPopupScreensMediator final : public toolkit::Mediator {};

}  // namespace quarry
