#pragma once

#include "engine/scene/Object.hpp"

namespace toolkit {

/// Turns the binding marks that types register into bindings. Nothing in the game asks for it; every context binds
/// one among its core components all the same.
class IImplicitBinder : public virtual engine::Object {};

}  // namespace toolkit
