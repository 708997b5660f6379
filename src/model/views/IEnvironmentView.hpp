#pragma once

#include "model/views/IEntityView.hpp"

namespace quarry {

/// The view of a piece of decoration placed on the grid.
class IEnvironmentView : public virtual IEntityView {};

}  // namespace quarry
