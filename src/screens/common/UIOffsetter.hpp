#pragma once

#include <memory>

#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// Scrolls the picture of the image on its own object: every frame its texture offset falls by `speed` texture
/// units per second of frame time.
class UIOffsetter final : public engine::Component {
public:
    float speed = 0.0f;

    [[nodiscard]] const std::shared_ptr<engine::Image>& Image() const { return _img; }

    /// Reads "speed".
    void ReadFields(const engine::TemplateFields& fields);

protected:
    /// Finds the image of its object.
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<engine::Image> _img;
};

}  // namespace quarry
