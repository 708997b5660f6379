#pragma once

#include "gameplay/pool/PoolableItem.hpp"

namespace quarry {

/// A manager's figure for the manager-card screen, pooled from the managers bundle under "ui-" + card id: shown
/// when taken from the pool, hidden when returned.
class ManagerUIItem final : public PoolableItem {};

}  // namespace quarry
