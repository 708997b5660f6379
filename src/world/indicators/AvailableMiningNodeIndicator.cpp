/*
 * Puts the marker on a node through the base class, then turns its arrow toward the work.
 */
#include "world/indicators/AvailableMiningNodeIndicator.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "world/indicators/GridAxisFacing.hpp"

namespace quarry {

void AvailableMiningNodeIndicator::Show(engine::Vector3 centerPoint, engine::Vector3 targetPoint) {
    NodeIndicatorBase::Show(centerPoint);
    // The arrow is optional: without one the marker still appears, only with no direction.
    if (_arrow) {
        _arrow->GetTransform().SetRotation(GridAxisFacing::Rotation(centerPoint, targetPoint));
    }
}

void AvailableMiningNodeIndicator::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadReference("_arrow", [this](engine::GameObject& arrow) { _arrow = engine::SharedFrom(&arrow); });
}

}  // namespace quarry
