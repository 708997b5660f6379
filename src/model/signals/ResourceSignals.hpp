#pragma once

#include <memory>

#include "engine/math/Vector3.hpp"
#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Rewards of mined resources lying on nodes and their collection.
class ResourceSignals : public engine::Object {
public:
    /// (node, amount)
    toolkit::Signal<std::shared_ptr<Node>, double> DisplayCurrencyRewardUI;
    toolkit::Signal<std::shared_ptr<Node>> DisableCurrencyRewardUI;
    /// (world point)
    toolkit::Signal<engine::Vector3> CollectSoftCurrencyReward;
    /// (world point)
    toolkit::Signal<engine::Vector3> CollectElixirCurrencyReward;
    /// (world point)
    toolkit::Signal<engine::Vector3> CollectDiamondCurrencyReward;
};

}  // namespace quarry
