#pragma once

#include <memory>

#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The tutorial's dark cover: four rectangles around the cut-out, laid out again each frame after the steps have
/// moved it, so the highlighted control shows through. The cover and its panel span the whole screen.
class TutorialMaskCover final : public engine::Component {
public:
    /// Reads "_cutOut", "_top", "_bottom", "_left" and "_right" (paths to rect transforms).
    void ReadFields(const engine::TemplateFields& fields);

protected:
    void LateUpdate() override;

private:
    static void Place(engine::RectTransform& piece, engine::Vector2 lowerLeft, engine::Vector2 upperRight);

    std::shared_ptr<engine::RectTransform> _cutOut;
    std::shared_ptr<engine::RectTransform> _top;
    std::shared_ptr<engine::RectTransform> _bottom;
    std::shared_ptr<engine::RectTransform> _left;
    std::shared_ptr<engine::RectTransform> _right;
};

}  // namespace quarry
