#pragma once

#include <string>

#include "model/pool/IPoolable.hpp"
#include "model/views/IAgentBubbleView.hpp"
#include "model/views/SelectableEvents.hpp"
#include "world/entities/EntityView.hpp"

namespace quarry {

/// An unopened bubble on a free slot: pressing it bursts it into a new miner. The bubble command registers it.
class AgentBubbleView final : public EntityView,
                              public SelectableEvents,
                              public virtual IAgentBubbleView,
                              public virtual pool::IPoolable {
public:
    [[nodiscard]] engine::GameObject& gameObject() const override { return GetGameObject(); }
    [[nodiscard]] engine::Transform& transform() const override { return EntityView::transform(); }
    [[nodiscard]] const std::string& PoolKey() const override { return poolKey; }
    void SetPoolKey(std::string key) override { poolKey = std::move(key); }
    [[nodiscard]] bool autoRegisterWithContext() const override { return false; }

    [[nodiscard]] bool CanDrag() const override { return false; }
    /// Nothing: a bubble stays where it is.
    void Drag(engine::Vector3 /*position*/) override {}

    /// Every direct child off; the bubble's own object stays on for the sparks parented to it.
    void HideBubble();
    /// Order: every direct child on, then the bubble's object.
    void OnGetFromPool() override;
    /// Order: the object off, then the registration removed (and with it the mediator).
    void OnReturnFromPool() override;

private:
    void SetChildrenActive(bool active);

    std::string poolKey;
};

}  // namespace quarry
