#pragma once

#include <memory>

#include "world/indicators/NodeIndicatorBase.hpp"

namespace engine {
class GameObject;
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The marker on the free node beside a rock, gate or station where the dragged agent would start mining; its
/// arrow points along one grid axis toward the work.
class AvailableMiningNodeIndicator final : public NodeIndicatorBase {
public:
    using NodeIndicatorBase::Show;
    /// The marker on `centerPoint`, its arrow turned toward `targetPoint`.
    virtual void Show(engine::Vector3 centerPoint, engine::Vector3 targetPoint);

    [[nodiscard]] const std::shared_ptr<engine::GameObject>& Arrow() const { return _arrow; }
    void SetArrow(std::shared_ptr<engine::GameObject> arrow) { _arrow = std::move(arrow); }
    /// Reads "_arrow", a path to the arrow's object.
    void ReadFields(const engine::TemplateFields& fields);

private:
    std::shared_ptr<engine::GameObject> _arrow;
};

}  // namespace quarry
