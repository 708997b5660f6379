#pragma once

#include <memory>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Object.hpp"

namespace quarry {

/// A scene object's transform, set while the game runs; held weakly, so the asset never keeps an object alive.
class RD_Transform final : public engine::Object {
public:
    /// Null once the object is gone.
    [[nodiscard]] engine::Transform* Value() const {
        const auto alive = object.lock();
        return alive ? &alive->GetTransform() : nullptr;
    }
    void SetValue(const std::shared_ptr<engine::GameObject>& owner) { object = owner; }

private:
    std::weak_ptr<engine::GameObject> object;
};

}  // namespace quarry
