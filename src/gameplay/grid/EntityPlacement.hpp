#pragma once

#include <memory>

namespace quarry {

class GridSignals;
class IEntityRuntimeVO;
class IEntityView;
class IGridModel;

/// Puts a registered entity view on its entity's node when the level's entities are initialised; the world's
/// entity mediators call it once per view.
class EntityPlacement {
public:
    /// Order: the view's level from the value object, the view onto the node at the value object's node id, then
    /// `GridSignals.InitNodeOccupationComplete` with the view's own move. A missing value object or node logs one
    /// line (runtime id and node id) and places nothing. Whether the view was placed.
    static bool Place(IEntityView& view, const std::shared_ptr<IEntityRuntimeVO>& runtimeVO,
                      const IGridModel& gridModel, GridSignals& gridSignals);
};

}  // namespace quarry
