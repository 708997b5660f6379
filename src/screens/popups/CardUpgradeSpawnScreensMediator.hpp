#pragma once

#include "toolkit/Mediator.hpp"

namespace quarry {

/// The mediator of CardUpgradeSpawnScreensView: the screen has no behaviour yet, so there is nothing to mediate.
class CardUpgradeSpawnScreensMediator final : public toolkit::Mediator {};

}  // namespace quarry
