#pragma once

#include "engine/math/Vector3.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// Turns its object every frame by `_direction` degrees per second about the object's own x, y and z axes.
class AutoRotate final : public engine::Component {
public:
    [[nodiscard]] engine::Vector3 Direction() const { return _direction; }
    void SetDirection(engine::Vector3 degreesPerSecond) { _direction = degreesPerSecond; }

    /// Reads "_direction" as [x, y, z].
    void ReadFields(const engine::TemplateFields& fields);

protected:
    void Update() override;

private:
    engine::Vector3 _direction{};
};

}  // namespace quarry
