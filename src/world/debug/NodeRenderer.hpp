#pragma once

#include "engine/math/Vector3.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// On an entity view: while the engine's debug overlay is on and `_showLocalNodes` is set, a flat yellow box
/// above each grid node under the view's markers, `_offsetY` over the node's centre.
class NodeRenderer final : public engine::Component {
public:
    /// The box over each covered node: one node across, a tenth high.
    static constexpr engine::Vector3 kBoxSize{1.0f, 0.1f, 1.0f};

    void SetShowLocalNodes(bool show) { _showLocalNodes = show; }
    void SetOffsetY(float offset) { _offsetY = offset; }
    /// Draws the boxes now (the frame's drawing runs this while the overlay is on).
    void DrawLocalNodes() const;

    /// Reads "_showLocalNodes" and "_offsetY".
    void ReadFields(const engine::TemplateFields& fields);

protected:
    void LateUpdate() override;

private:
    bool _showLocalNodes = false;
    float _offsetY = 1.5f;
};

}  // namespace quarry
