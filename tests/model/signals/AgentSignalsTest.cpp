/*
 * Checks that unassigning dispatches agent id and rock id in order.
 */
#include "model/signals/AgentSignals.hpp"

#include <gtest/gtest.h>

#include <string>

#include "model/signals/SignalRecorder.hpp"

namespace quarry {
namespace {

using test::DeliversInOrder;

TEST(AgentSignalsTest, AnAgentHolderDeliversTheAssignorSignalsInOrder) {
    AgentSignals agentSignals;
    AssignorSignals& asAssignor = agentSignals;
    // Equal addresses mean one shared signal: listeners added through the base hear dispatches
    // made on `agentSignals`.
    EXPECT_EQ(&asAssignor.UnAssign, &agentSignals.UnAssign);
    EXPECT_TRUE(DeliversInOrder(agentSignals.UnAssign, std::string("agent-7f3a"), std::string("rock-02c1")));
}

}  // namespace
}  // namespace quarry
