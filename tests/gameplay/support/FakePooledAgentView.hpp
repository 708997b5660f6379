#pragma once

#include "gameplay/support/FakePooledView.hpp"
#include "gameplay/support/FakeWorldView.hpp"

namespace quarry::testing_gameplay {

/// An agent's view as the pool makes it from the agent templates of the test bundle.
class FakePooledAgentView final : public FakePooledView<FakeWorldView<EntityType::Agent, IAgentView, IMergeable>> {
public:
    void Merge() override {}
};

}  // namespace quarry::testing_gameplay
