#pragma once

#include "world/indicators/NodeIndicatorBase.hpp"

namespace quarry {

/// The marker on each agent the dragged agent could merge with.
class MergeableIndicator final : public NodeIndicatorBase {};

}  // namespace quarry
