/*
 * Checks DateTimeUtils::Format on a table of spans, from zero to more than a day.
 */
#include "model/utils/DateTimeUtils.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>

namespace {

using namespace std::chrono_literals;

TEST(DateTimeUtilsTest, ShowsTheTwoLargestComponentsAndDropsDays) {
    struct Case {
        std::chrono::milliseconds span;
        const char* expected;
    };
    // 25h loses its day and leaves 1h 0m, and 24h + 30s leaves only 30s. Milliseconds are cut, not
    // rounded, so 59s + 999ms stays 59s.
    const std::array kCases{
        Case{1h + 5min + 9s, "1h 5m"}, Case{4min, "4m 0s"}, Case{42s, "42s"},       Case{0ms, "0s"},
        Case{59s + 999ms, "59s"},      Case{25h, "1h 0m"},  Case{24h + 30s, "30s"}, Case{23h + 59min + 59s, "23h 59m"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(quarry::DateTimeUtils::Format(c.span), c.expected);
    }
}

}  // namespace
