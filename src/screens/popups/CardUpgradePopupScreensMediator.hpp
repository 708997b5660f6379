#pragma once

#include "toolkit/Mediator.hpp"

namespace quarry {

/// The mediator of CardUpgradePopupScreensView: the screen has no behaviour yet, so there is nothing to mediate.
class CardUpgradePopupScreensMediator final : public toolkit::Mediator {};

}  // namespace quarry
