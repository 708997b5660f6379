#pragma once

#include "world/entities/ResourceView.hpp"

namespace quarry {

/// The cage: a rock that shows the miner it holds. The miner is the mediator's; the view adds nothing.
class CageResourceView final : public ResourceView {};

}  // namespace quarry
