#pragma once

#include "engine/scene/Object.hpp"

namespace toolkit {

/// Turns binding marks carried by types into bindings. C++ types carry no such marks, so nothing asks for it;
/// every context binds one among its core components all the same.
class IImplicitBinder : public virtual engine::Object {};

}  // namespace toolkit
