#pragma once

#include "model/config/EntityConfigVO.hpp"

namespace quarry {

/// Base of the kinds that agents mine (stations, resources, gates); read with the entity fields only.
class AssigneeEntityConfigVO : public EntityConfigVO {};

}  // namespace quarry
