/*
 * Table tests for CurrencyUtils::Format, which shortens an amount to at most two decimals and a
 * suffix that changes at each power of a thousand. Each table goes through ExpectFormats, which
 * traces the amount so that a failing row can be found.
 */
#include "model/utils/CurrencyUtils.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>

namespace {

struct FormatCase {
    double value;
    const char* expected;
};

void ExpectFormats(std::span<const FormatCase> cases) {
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        EXPECT_EQ(quarry::CurrencyUtils::Format(c.value), c.expected);
    }
}

TEST(CurrencyUtilsTest, FloorsToTwoDecimalsInUnitsOfAThousand) {
    // Decimals are cut, not rounded: 1999.999 is 1.999999 K and gives 1.99 K. Trailing zeros go,
    // but the space stays even without a suffix. After T come letter pairs: 1e15 is AA, 1e90 is 25
    // steps further at AZ, and 1e93 carries to BA.
    constexpr std::array kCases{
        FormatCase{1.0, "1 "},
        FormatCase{4.35, "4.35 "},
        FormatCase{999.0, "999 "},
        FormatCase{999.999, "999.99 "},
        FormatCase{1000.0, "1 K"},
        FormatCase{1150.0, "1.15 K"},
        FormatCase{1500.0, "1.5 K"},
        FormatCase{1999.999, "1.99 K"},
        FormatCase{999999.0, "999.99 K"},
        FormatCase{12345678.0, "12.34 M"},
        FormatCase{1e9, "1 B"},
        FormatCase{1e12, "1 T"},
        FormatCase{1e15, "1 AA"},
        FormatCase{2.5e18, "2.5 AB"},
        FormatCase{1e90, "1 AZ"},
        FormatCase{1e93, "1 BA"},
        FormatCase{123.456e93, "123.45 BA"},
    };
    ExpectFormats(kCases);
}

TEST(CurrencyUtilsTest, ValueJustBelowAPowerStaysInTheLowerUnit) {
    // These are the largest doubles below each boundary, where a division that rounds up would
    // wrongly reach the next unit.
    const std::array kCases{
        FormatCase{std::nextafter(1000.0, 0.0), "999.99 "},
        FormatCase{std::nextafter(1e6, 0.0), "999.99 K"},
        FormatCase{std::nextafter(1e15, 0.0), "999.99 T"},
        FormatCase{std::nextafter(1e93, 0.0), "999.99 AZ"},
    };
    ExpectFormats(kCases);
}

TEST(CurrencyUtilsTest, ExtremesAndValuesBelowOneGiveFixedTexts) {
    // The largest double is about 179.76e306, which is 97 steps after AA: 3 * 26 + 19, hence DT.
    // The "0" text has no trailing space.
    const std::array kCases{
        FormatCase{std::numeric_limits<double>::max(), "179.76 DT"},
        FormatCase{0.0, "0"},
        FormatCase{0.5, "0"},
        FormatCase{std::nextafter(1.0, 0.0), "0"},
        FormatCase{-1500.0, "0"},
        FormatCase{std::numeric_limits<double>::infinity(), "0"},
        FormatCase{-std::numeric_limits<double>::infinity(), "0"},
        FormatCase{std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    ExpectFormats(kCases);
}

}  // namespace
