/*
 * Checks that a local date and time converts to seconds counted from the start of year one, to
 * text, and back without loss. The parsing cases fix which texts are accepted and what is dropped
 * from them.
 */
#include "engine/time/LocalDateTime.hpp"

#include <gtest/gtest.h>

#include <array>

using engine::LocalDateTime;

TEST(LocalDateTimeTest, YearOneRoundTrips) {
    const LocalDateTime first{};
    EXPECT_EQ(first.ToSecondsSinceYearOne(), 0);
    EXPECT_EQ(LocalDateTime::FromSecondsSinceYearOne(0), first);
    EXPECT_EQ(first.ToText(), "0001-01-01T00:00:00");
    EXPECT_EQ(LocalDateTime::Parse("0001-01-01T00:00:00"), first);
}

// The dates lie around a leap day in 2024 and in 2000, and in 1900, which had none.
TEST(LocalDateTimeTest, SecondsRoundTripAcrossLeapDays) {
    for (const LocalDateTime t : {LocalDateTime{2024, 2, 29, 23, 59, 59}, LocalDateTime{2000, 3, 1, 0, 0, 0},
                                  LocalDateTime{1900, 12, 31, 12, 30, 1}}) {
        SCOPED_TRACE(t.ToText());
        EXPECT_EQ(LocalDateTime::FromSecondsSinceYearOne(t.ToSecondsSinceYearOne()), t);
    }
    // 29 February lies between the two dates, so they are two days or 172,800 seconds apart.
    EXPECT_EQ(
        LocalDateTime({2024, 3, 1}).ToSecondsSinceYearOne() - LocalDateTime({2024, 2, 28}).ToSecondsSinceYearOne(),
        2 * 86400);
}

TEST(LocalDateTimeTest, ParseTable) {
    struct Case {
        const char* text;
        bool valid;
    };
    constexpr std::array kCases{
        Case{"2026-12-26T11:26:24", true},       Case{"2026-12-26T11:26:24.1234567", true},
        Case{"2026-12-26T11:26:24+02:00", true}, Case{"2026-12-26T11:26:24.5Z", true},
        Case{"2026-02-29T00:00:00", false},      Case{"2026-13-01T00:00:00", false},
        Case{"2026-12-26 11:26:24", false},      Case{"2026-12-26T11:26:24.", false},
        Case{"2026-12-26T11:26", false},         Case{"", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LocalDateTime::Parse(c.text).has_value(), c.valid);
    }
    // The fraction is cut off, not rounded up to 25 seconds, and the offset leaves the clock
    // reading unchanged.
    EXPECT_EQ(LocalDateTime::Parse("2026-12-26T11:26:24.9+05:00"), (LocalDateTime{2026, 12, 26, 11, 26, 24}));
}
