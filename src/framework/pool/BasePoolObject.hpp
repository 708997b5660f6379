#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.hpp"
#include "framework/pool/IPoolable.hpp"

namespace quarry {

/// A pooled component that does nothing when taken or returned: it lets any template be pooled.
class BasePoolObject : public engine::Component, public IPoolable {
public:
    [[nodiscard]] const std::string& PoolKey() const override { return poolKey; }
    void SetPoolKey(std::string key) override { poolKey = std::move(key); }
    void OnGetFromPool() override {}
    void OnReturnFromPool() override {}

private:
    std::string poolKey;
};

}  // namespace quarry
