#pragma once

#include <string>

#include "engine/scene/Object.hpp"

namespace quarry {

/// An object a pool hands out and takes back, found again by its pool key.
class IPoolable : public virtual engine::Object {
public:
    [[nodiscard]] virtual const std::string& PoolKey() const = 0;
    virtual void SetPoolKey(std::string key) = 0;
    /// Called each time a pool hands the object out.
    virtual void OnGetFromPool() = 0;
    /// Called each time the object goes back to its pool.
    virtual void OnReturnFromPool() = 0;
};

}  // namespace quarry
