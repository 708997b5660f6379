#pragma once

#include "engine/scene/Object.hpp"

namespace quarry {

/// Marks a station's view: the view type of the station list.
class IStationView : public virtual engine::Object {};

}  // namespace quarry
