#pragma once

#include <string>
#include <utility>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "model/pool/IPoolable.hpp"

namespace quarry::testing_gameplay {

/// A fake world view the view pool hands out, as the game's pooled views do: active, its markers collected, while
/// out of the pool; unregistered (its mediators removed) when it goes back.
template <typename TView>
class FakePooledView : public TView, public pool::IPoolable {
public:
    [[nodiscard]] const std::string& PoolKey() const override { return poolKey; }
    void SetPoolKey(std::string key) override { poolKey = std::move(key); }
    void OnGetFromPool() override {
        this->GetGameObject().SetActive(true);
        this->InitNode();
    }
    void OnReturnFromPool() override {
        this->GetGameObject().SetActive(false);
        this->RemoveRegistration();
    }
    [[nodiscard]] engine::GameObject& gameObject() const override { return this->GetGameObject(); }
    [[nodiscard]] engine::Transform& transform() const override { return this->GetTransform(); }

private:
    std::string poolKey;
};

}  // namespace quarry::testing_gameplay
