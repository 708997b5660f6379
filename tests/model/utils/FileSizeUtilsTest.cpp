/*
 * Table tests for FileSizeUtils::SizeSuffix, which divides by powers of 1024 and writes the result
 * with a fixed number of decimals. They cover the choice of unit, the rounding, negative sizes and
 * the rejected argument.
 */
#include "model/utils/FileSizeUtils.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>

namespace {

struct SizeCase {
    std::int64_t value;
    int decimalPlaces;
    const char* expected;
};

void ExpectSizes(std::span<const SizeCase> cases) {
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.decimalPlaces) + " decimals");
        EXPECT_EQ(quarry::FileSizeUtils::SizeSuffix(c.value, c.decimalPlaces), c.expected);
    }
}

TEST(FileSizeUtilsTest, WritesTheSizeInTheLargestUnitBelowAThousand) {
    // The unit is chosen after rounding: 1023938 / 1024 is about 999.94 and stays 999.9 KB, while
    // 1023949 / 1024 is about 999.95, would round to 1000.0, and so becomes 1.0 MB.
    constexpr std::array kCases{
        SizeCase{0, 1, "0.0 bytes"},
        SizeCase{0, 0, "0 bytes"},
        SizeCase{0, 2, "0.00 bytes"},
        SizeCase{500, 1, "500.0 bytes"},
        SizeCase{999, 1, "999.0 bytes"},
        SizeCase{1000, 1, "1.0 KB"},
        SizeCase{1023, 1, "1.0 KB"},
        SizeCase{1024, 1, "1.0 KB"},
        SizeCase{1536, 1, "1.5 KB"},
        SizeCase{1023938, 1, "999.9 KB"},
        SizeCase{1023949, 1, "1.0 MB"},
        SizeCase{1048524, 1, "1.0 MB"},
        SizeCase{std::int64_t{1} << 30, 1, "1.0 GB"},
        SizeCase{std::int64_t{5} << 40, 1, "5.0 TB"},
        SizeCase{std::int64_t{3} << 50, 1, "3.0 PB"},
        SizeCase{std::numeric_limits<std::int64_t>::max(), 1, "8.0 EB"},
    };
    ExpectSizes(kCases);
}

TEST(FileSizeUtilsTest, RoundsTiesAwayFromZeroAndCarriesIntoTheWholePart) {
    // 1280 / 1024 is exactly 1.25, a tie that goes to 1.3, and to -1.3 when negative. 2007 / 1024
    // is about 1.96 and carries to 2.0. The 20-decimal row needs more precision than a double has,
    // since a double would turn the maximum into exactly 8 EB.
    constexpr std::array kCases{
        SizeCase{1279, 1, "1.2 KB"},
        SizeCase{1280, 1, "1.3 KB"},
        SizeCase{2560, 0, "3 KB"},
        SizeCase{1152, 2, "1.13 KB"},
        SizeCase{2007, 1, "2.0 KB"},
        SizeCase{-1280, 1, "-1.3 KB"},
        SizeCase{1025, 10, "1.0009765625 KB"},
        SizeCase{1025, 12, "1.000976562500 KB"},
        SizeCase{std::numeric_limits<std::int64_t>::max(), 20, "7.99999999999999999913 EB"},
    };
    ExpectSizes(kCases);
}

TEST(FileSizeUtilsTest, NegativeSizesCarryAMinusSign) {
    // The minimum is the delicate row: its magnitude, 2^63, does not fit in a std::int64_t, so
    // plain negation would overflow.
    constexpr std::array kCases{
        SizeCase{-1, 1, "-1.0 bytes"},
        SizeCase{-1536, 1, "-1.5 KB"},
        SizeCase{std::numeric_limits<std::int64_t>::min(), 1, "-8.0 EB"},
    };
    ExpectSizes(kCases);
}

TEST(FileSizeUtilsTest, NegativeDecimalPlacesAreRejected) {
    EXPECT_THROW((void)quarry::FileSizeUtils::SizeSuffix(1536, -1), std::invalid_argument);
}

}  // namespace
