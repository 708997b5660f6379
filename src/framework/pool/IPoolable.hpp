#pragma once

#include <string>

#include "engine/scene/Object.hpp"

namespace quarry {

/// A scene object's component that an object pool hands out and takes back; the pool's key names its queue.
class IPoolable : public virtual engine::Object {
public:
    [[nodiscard]] virtual const std::string& PoolKey() const = 0;
    virtual void SetPoolKey(std::string key) = 0;
    /// The object was taken from its pool (and placed where it was asked for).
    virtual void OnGetFromPool() = 0;
    /// The object is going back to its pool; it is deactivated right after.
    virtual void OnReturnFromPool() = 0;
};

}  // namespace quarry
