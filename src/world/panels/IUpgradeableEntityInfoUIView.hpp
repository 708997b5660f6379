#pragma once

#include "engine/scene/Object.hpp"

namespace quarry {

/// Marks the panel view of an upgradeable entity.
class IUpgradeableEntityInfoUIView : public virtual engine::Object {};

}  // namespace quarry
