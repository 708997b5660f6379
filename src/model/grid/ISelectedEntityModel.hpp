#pragma once

#include <memory>

#include "engine/math/Vector3.hpp"
#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"

namespace quarry {

class ISelectable;

/// The one drag in progress: what was picked up and where, what lies under the pointer. All empty between drags.
class ISelectedEntityModel : public virtual engine::Object {
public:
    /// True while an entity is picked up.
    [[nodiscard]] virtual bool IsActive() const = 0;

    std::shared_ptr<IEntityRuntimeVO> SelectableEntityRuntimeVO;
    std::shared_ptr<Node> StartNode;
    std::shared_ptr<Node> TargetNode;
    std::shared_ptr<IEntityRuntimeVO> TargetEntityRuntimeVO;
    /// The free node shown next to a target that can be mined.
    std::shared_ptr<Node> HighlightedNode;
    /// The last pointer point on the ground plane.
    engine::Vector3 DraggingPosition;

    /// Start and target node = the node, target entity cleared; the highlighted node and drag point are kept.
    /// Order: the fields, then `Select` on the picked view.
    virtual void Start(std::shared_ptr<IEntityRuntimeVO> runtimeVO, std::shared_ptr<Node> node) = 0;
    virtual void Clear() = 0;
    /// Order: `Release` on the picked view with the node, then every field cleared.
    virtual void Release(const std::shared_ptr<Node>& targetNode) = 0;
    /// Keeps the point unless the picked view cannot be dragged (a bubble, a reward).
    virtual void Dragging(engine::Vector3 point) = 0;
    /// The picked view as a selectable; nothing when it is not one.
    [[nodiscard]] virtual std::shared_ptr<ISelectable> GetSelectable() const = 0;
};

}  // namespace quarry
