#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.hpp"
#include "model/pool/IPoolable.hpp"

namespace quarry {

/// A plain pooled scene object: shown while handed out, hidden while free. Pooled pieces with no view of their
/// own (the flying currency icon among them) derive from it.
class PoolableItem : public engine::Component, public pool::IPoolable {
public:
    [[nodiscard]] const std::string& PoolKey() const override { return poolKey; }
    void SetPoolKey(std::string key) override { poolKey = std::move(key); }
    /// Activates its scene object.
    void OnGetFromPool() override;
    /// Deactivates its scene object.
    void OnReturnFromPool() override;
    [[nodiscard]] engine::GameObject& gameObject() const override { return GetGameObject(); }
    [[nodiscard]] engine::Transform& transform() const override { return GetTransform(); }

private:
    std::string poolKey;
};

}  // namespace quarry
