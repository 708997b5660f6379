/*
 * Supplies concrete gate and agent views for tests, with the mediator types that connect them to
 * the list models. The gate view adds nothing to its bases, while the agent view records each
 * assignment call so that a test can read back the order and arguments.
 */
#pragma once

#include <memory>
#include <vector>

#include "model/grid/Node.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/lists/IGateListModel.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/views/IAgentView.hpp"
#include "model/views/IGateView.hpp"
#include "world/entities/AssignorMediator.hpp"
#include "world/entities/PoolableAssigneeEntityMediator.hpp"
#include "world/entities/PoolableAssigneeView.hpp"
#include "world/entities/PoolableAssignorView.hpp"

namespace quarry::testing_world {

/// A gate's pooled view with no behaviour of its own.
class TestGateView final : public PoolableAssigneeView, public virtual IGateView {};

using TestGateMediator = PoolableAssigneeEntityMediator<IGateListModel, GateConfigVO, GateRuntimeVO, IGateView>;

/// An agent's pooled view that lists where it was told to turn.
class TestAgentView final : public PoolableAssignorView, public virtual IAgentView {
public:
    struct Assignment {
        engine::Vector3 assigneeCenterPosition;
        std::shared_ptr<Node> centerNode;
    };

    // Appends in call order and keeps a share of the node, so the recorded node stays alive for
    // later checks.
    void AssignedToEntity(engine::Vector3 assigneeCenterPosition, const std::shared_ptr<Node>& centerNode) override {
        assignments.push_back({assigneeCenterPosition, centerNode});
    }
    // Only counts; the assignments recorded earlier stay listed.
    void UnAssignedToEntity() override { ++unassignments; }

    std::vector<Assignment> assignments;
    int unassignments = 0;
};

using TestAgentMediator = AssignorMediator<IAgentListModel, AgentConfigVO, AgentRuntimeVO, IAgentView, AgentSignals>;

}  // namespace quarry::testing_world
