#pragma once

#include <string>

#include "engine/math/Vector3.hpp"
#include "engine/scene/Component.hpp"

namespace quarry {

/// A marker on the grid shown while an entity is dragged. Free while its entity id is empty; the indicator view
/// hands it to one entity at a time and takes it back when `Clear` allows.
class NodeIndicatorBase : public engine::Component {
public:
    [[nodiscard]] bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }
    [[nodiscard]] const std::string& EntityRuntimeId() const { return entityRuntimeId; }
    void SetEntityRuntimeId(std::string runtimeId) { entityRuntimeId = std::move(runtimeId); }

    virtual void Initialize(const std::string& runtimeId);
    /// Order: active, moved onto the world point, then the object is activated.
    virtual void Show(engine::Vector3 centerPoint);
    virtual void Hide();
    /// Hides the marker and forgets its entity; false when the marker may not go back to the free list yet.
    virtual bool Clear();

private:
    bool isActive = false;
    std::string entityRuntimeId;
};

}  // namespace quarry
