/*
 * Groups the station signals, both of which pass the shared runtime object, the second with a
 * player card record.
 */
#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Stations.
class StationSignals : public engine::Object {
public:
    toolkit::Signal<std::shared_ptr<StationRuntimeVO>> Enable;
    toolkit::Signal<std::shared_ptr<StationRuntimeVO>, std::shared_ptr<PlayerCardData>> AssignableCardEarned;
};

}  // namespace quarry
