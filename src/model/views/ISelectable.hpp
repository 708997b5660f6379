#pragma once

#include <functional>
#include <memory>

#include "engine/math/Vector3.hpp"
#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"

namespace quarry {

/// An entity the player can pick: an agent (which can also be dragged), a bubble, a reward.
/// Its events are set by its mediator when it registers and cleared when it is removed.
class ISelectable : public virtual engine::Object {
public:
    using SelectedCallback = std::function<void()>;
    using ReleasedCallback = std::function<void(const std::shared_ptr<Node>& node)>;
    using PointCallback = std::function<void(engine::Vector3 point)>;

    /// Only agents can be dragged.
    [[nodiscard]] virtual bool CanDrag() const = 0;

    // --- Events ---
    /// Raised by `Select`.
    [[nodiscard]] virtual const SelectedCallback& OnSelected() const = 0;
    virtual void SetOnSelected(SelectedCallback callback) = 0;
    /// Raised by `Release` with the node let go onto.
    [[nodiscard]] virtual const ReleasedCallback& OnReleased() const = 0;
    virtual void SetOnReleased(ReleasedCallback callback) = 0;
    [[nodiscard]] virtual const PointCallback& OnDragging() const = 0;
    virtual void SetOnDragging(PointCallback callback) = 0;
    [[nodiscard]] virtual const PointCallback& OnPositionChanged() const = 0;
    virtual void SetOnPositionChanged(PointCallback callback) = 0;

    // --- Selection ---
    [[nodiscard]] virtual bool HasSelected() const = 0;
    virtual void SetHasSelected(bool selected) = 0;
    /// The entity was picked up.
    virtual void Select() = 0;
    /// The entity was let go onto the node.
    virtual void Release(const std::shared_ptr<Node>& node) = 0;
    /// Moves toward the point.
    virtual void Drag(engine::Vector3 position) = 0;
};

}  // namespace quarry
