#include <gtest/gtest.h>

#include <memory>

#include "toolkit/Signal.hpp"

namespace {
// Never defined in this program: signal holders name record types of higher layers this way.
class ForwardDeclaredRecord;
}  // namespace

TEST(SignalOfIncompleteTypeTest, CanBeMadeListenedToAndDestroyedWithoutTheDefinition) {
    auto signal = std::make_unique<toolkit::Signal<std::shared_ptr<ForwardDeclaredRecord>, int>>();
    int calls = 0;
    const toolkit::Connection connection =
        signal->AddListener([&](const std::shared_ptr<ForwardDeclaredRecord>&, int) { ++calls; });
    EXPECT_TRUE(connection.IsConnected());
    EXPECT_TRUE(signal->ArgumentTypes().empty());  // known once a dispatch reaches a base listener
    signal.reset();
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(calls, 0);
}
