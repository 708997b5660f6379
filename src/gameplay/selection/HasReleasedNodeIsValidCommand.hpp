#pragma once

#include "gameplay/selection/ReleaseNodeCheckCommand.hpp"

namespace quarry {

/// The first step of letting go: the drag target marker goes and `DragStopped` is sent; a tapped bubble or reward
/// ends the release here. Otherwise the highlighted free node is taken and its highlight hidden (which empties
/// it); over an active target node the release goes on with that node, else the selection goes back to its start
/// node.
class HasReleasedNodeIsValidCommand final : public ReleaseNodeCheckCommand {};

}  // namespace quarry
