#pragma once

#include <memory>

#include "engine/scene/Component.hpp"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace quarry {

class CanvasSafeAreaGroup;

/// Keeps a canvas's direct child named "SafeArea" inside the screen's safe area: its anchors span the safe area
/// as fractions of the canvas's pixel size. Fitted when created and again whenever the safe area changes (see
/// CanvasSafeAreaGroup). A canvas without such a child is left alone.
class CanvasSafeArea final : public engine::Component {
public:
    static constexpr const char* kSafeAreaChildName = "SafeArea";

    /// Sets the "SafeArea" child's anchors to the group's last safe area.
    void ApplySafeArea();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<CanvasSafeAreaGroup> group;
    std::shared_ptr<engine::Canvas> canvas;
    std::shared_ptr<engine::RectTransform> rectTransform;
    std::shared_ptr<engine::RectTransform> safeAreaTransform;
};

}  // namespace quarry
