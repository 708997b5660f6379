/*
 * Checks the ordered list of named values that goes with an analytics event: Set and Remove chain,
 * entries keep the order in which their keys first came, and each value keeps the kind it was
 * given.
 */
#include "engine/analytics/AnalyticsParameters.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives the keys in the order of Entries, so a comparison covers both which keys are there and
// where they stand.
std::vector<std::string> Keys(const engine::AnalyticsParameters& parameters) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters.Entries()) {
        keys.push_back(key);
    }
    return keys;
}

TEST(AnalyticsParametersTest, KeepsFirstInsertionOrderThroughReplacementAndRemoval) {
    engine::AnalyticsParameters parameters;
    parameters.Set("level_id", 1).Set("event_id", -1).Set("chest", 0.0).Set("source", std::string("gatemined"));

    // Replacing "level_id" keeps its first place, removing "chest" closes the gap, removing an
    // absent key does nothing, and "coin" is new and goes to the end.
    parameters.Set("level_id", 5).Remove("chest").Remove("absent").Set("coin", 12.5);

    EXPECT_EQ(Keys(parameters), (std::vector<std::string>{"level_id", "event_id", "source", "coin"}));
    // Find returns null for a missing key, so this must stop the test before the pointer is
    // dereferenced.
    ASSERT_NE(parameters.Find("level_id"), nullptr);
    EXPECT_EQ(*parameters.Find("level_id"), engine::AnalyticsValue(5));
    EXPECT_EQ(parameters.Find("chest"), nullptr);
}

TEST(AnalyticsParametersTest, ValueKindsStayApart) {
    engine::AnalyticsParameters parameters;
    parameters.Set("count", 3).Set("amount", 3.0).Set("ad", true).Set("source", "wheel");

    // 3 and 3.0 are equal as numbers, so the stored alternative is checked instead of the value.
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(*parameters.Find("count")));
    EXPECT_TRUE(std::holds_alternative<double>(*parameters.Find("amount")));
    EXPECT_TRUE(std::holds_alternative<bool>(*parameters.Find("ad")));
    // A text literal is a string, never the bool a pointer would convert to.
    EXPECT_EQ(*parameters.Find("source"), engine::AnalyticsValue(std::string("wheel")));
}

}  // namespace
