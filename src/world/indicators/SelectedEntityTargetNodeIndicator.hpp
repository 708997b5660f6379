#pragma once

#include "world/indicators/NodeIndicatorBase.hpp"

namespace quarry {

/// The marker on the node under the dragged entity.
class SelectedEntityTargetNodeIndicator final : public NodeIndicatorBase {};

}  // namespace quarry
