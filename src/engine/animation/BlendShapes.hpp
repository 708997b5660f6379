#pragma once

#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {

class TemplateFields;

/// The blend-shape weights of a deformable mesh: one stored number per shape index, each from 0 (the base
/// shape) to 100 (the shape in full). Drawing the mesh is the renderer's business.
class BlendShapes final : public Component {
public:
    /// `count` shapes (at least 0), every weight 0.
    explicit BlendShapes(int count = 1);

    [[nodiscard]] int BlendShapeCount() const { return static_cast<int>(weights.size()); }
    /// Clamped to [0, 100]; an index the mesh does not have is one error line and changes nothing.
    void SetBlendShapeWeight(int index, float weight);
    /// 0 (after an error line) for an index the mesh does not have.
    [[nodiscard]] float GetBlendShapeWeight(int index) const;

    /// Field "count" (1): how many shapes the mesh has.
    void ReadFields(const TemplateFields& fields);

private:
    [[nodiscard]] bool HasShape(int index) const;

    std::vector<float> weights;
};

}  // namespace engine
