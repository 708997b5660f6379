#pragma once

#include "model/config/AssigneeEntityConfigVO.hpp"

namespace quarry {

/// Read with the entity fields only.
class GateConfigVO : public AssigneeEntityConfigVO {};

}  // namespace quarry
