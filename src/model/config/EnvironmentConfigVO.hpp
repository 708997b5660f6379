#pragma once

#include "model/config/EntityConfigVO.hpp"

namespace quarry {

/// A decoration piece; read with the entity fields only.
class EnvironmentConfigVO : public EntityConfigVO {};

}  // namespace quarry
