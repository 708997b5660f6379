#include "model/signals/AgentSignals.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "model/signals/SignalRecorder.hpp"

namespace quarry {
namespace {

using test::DeliversInOrder;

// The value objects these holders carry are not part of this library, so the holders themselves cannot be
// built here; their signals are checked through signals of the very types they declare.

TEST(AgentSignalsTest, AssignAndUnAssignAreTheAssignorsOwnSignals) {
    static_assert(std::is_base_of_v<AssignorSignals, AgentSignals>);
    static_assert(std::is_same_v<decltype(&AgentSignals::Assign), decltype(&AssignorSignals::Assign)>);
    static_assert(std::is_same_v<decltype(&AgentSignals::UnAssign), decltype(&AssignorSignals::UnAssign)>);
    // A listener added through either holder type therefore reaches the same signal object.
    SUCCEED();
}

TEST(AgentSignalsTest, UnAssignDeliversAssignorThenAssignee) {
    decltype(AssignorSignals::UnAssign) unAssign;
    EXPECT_TRUE(DeliversInOrder(unAssign, std::string("agent-7f3a"), std::string("rock-02c1")));
}

}  // namespace
}  // namespace quarry
