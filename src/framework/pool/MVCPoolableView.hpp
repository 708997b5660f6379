#pragma once

#include <string>
#include <utility>

#include "framework/mediation/MVCView.hpp"
#include "framework/pool/IPoolable.hpp"

namespace quarry {

/// A view kept in an object pool: it registers with its context each time it is taken from the pool and
/// unregisters (its mediators go) each time it is returned; it never registers by itself.
class MVCPoolableView : public MVCView, public IPoolable {
public:
    [[nodiscard]] const std::string& PoolKey() const override { return poolKey; }
    void SetPoolKey(std::string key) override { poolKey = std::move(key); }
    /// Registers the view.
    void OnGetFromPool() override { Initialize(); }
    /// Unregisters the view.
    void OnReturnFromPool() override { RemoveRegistration(); }
    [[nodiscard]] bool autoRegisterWithContext() const override { return false; }

private:
    std::string poolKey;
};

}  // namespace quarry
