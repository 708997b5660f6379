#pragma once

#include <vector>

#include "engine/scene/Object.hpp"
#include "toolkit/Value.hpp"

namespace quarry {

/// A command object that could be reused; the game never reuses one.
class IMVCPoolableCommand : public virtual engine::Object {
public:
    /// Takes away every injected member.
    virtual void Restore() = 0;
    virtual void Retain() = 0;
    virtual void Release(std::vector<toolkit::Value> sequenceData) = 0;
    [[nodiscard]] virtual bool retain() const = 0;
};

}  // namespace quarry
