#pragma once

#include "toolkit/Mediator.hpp"

namespace quarry {

/// The mediator of WorkerDeliveryScreensView: the screen has no behaviour yet, so there is nothing to mediate.
class WorkerDeliveryScreensMediator final : public toolkit::Mediator {};

}  // namespace quarry
