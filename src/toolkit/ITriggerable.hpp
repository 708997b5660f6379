#pragma once

#include <cstdint>

#include "engine/scene/Object.hpp"

namespace toolkit {

/// Something an event dispatcher hands each of its events to.
class ITriggerable : public virtual engine::Object {
public:
    virtual void Trigger(std::int32_t eventType) = 0;
};

}  // namespace toolkit
