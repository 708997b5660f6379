#pragma once

#include <memory>
#include <utility>

#include "gameplay/support/FakePooledView.hpp"
#include "gameplay/support/FakeWorldView.hpp"
#include "model/views/IAgentBubbleView.hpp"
#include "model/views/SelectableEvents.hpp"

namespace quarry::testing_gameplay {

/// A bubble's view from the pool: pressing it (`Select`) raises its selection event, which its mediator handles.
class FakeAgentBubbleView final : public FakePooledView<FakeWorldView<EntityType::None, IAgentBubbleView>>,
                                  public SelectableEvents {
public:
    [[nodiscard]] bool CanDrag() const override { return false; }
    void Release(const std::shared_ptr<Node>& node) override { static_cast<void>(node); }
    void Drag(engine::Vector3 position) override { static_cast<void>(position); }
};

}  // namespace quarry::testing_gameplay
