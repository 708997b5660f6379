#pragma once

#include <string>

#include "model/pool/IPoolable.hpp"
#include "world/entities/EntityView.hpp"

namespace quarry {

/// An entity view kept by the view pool. It never registers by itself: whoever takes it from the pool sets its
/// runtime id and then calls `Initialize`.
/// Order: taken, the view's object is activated; returned, a glide still running is killed, the object is
/// deactivated, then the registration is removed (and with it the view's mediators).
class PoolableEntityView : public EntityView, public virtual pool::IPoolable {
public:
    [[nodiscard]] engine::GameObject& gameObject() const override { return GetGameObject(); }
    [[nodiscard]] engine::Transform& transform() const override { return EntityView::transform(); }
    [[nodiscard]] const std::string& PoolKey() const override { return poolKey; }
    void SetPoolKey(std::string key) override { poolKey = std::move(key); }
    void OnGetFromPool() override;
    void OnReturnFromPool() override;
    [[nodiscard]] bool autoRegisterWithContext() const override { return false; }

private:
    std::string poolKey;
};

}  // namespace quarry
