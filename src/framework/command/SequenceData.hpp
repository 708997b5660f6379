#pragma once

#include <memory>
#include <vector>

#include "toolkit/Value.hpp"

namespace quarry {

/// Values handed from one command to the next (they become its `Execute` arguments), or a signal's values kept on
/// every command of a dispatch. Null means "no values at all", which differs from an empty list: the first
/// command of a sequence gets null, a command after a `Release()` with no values gets an empty list.
using SequenceData = std::shared_ptr<const std::vector<toolkit::Value>>;

}  // namespace quarry
