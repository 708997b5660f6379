/*
 * Tests the lookups of an upgrade table: the product of the multipliers reached at a level, the
 * neighbouring row levels and the last level. Each test builds a small table of level and
 * multiplier rows and asks it directly, covering the edges around a row, rows out of order and an
 * empty table.
 */
#include "model/config/CD_UpgradeDataListBase.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "model/config/CD_StationBarMultiplierDataList.hpp"

namespace quarry {
namespace {

CD_StationBarMultiplierDataList TableOf(std::initializer_list<EntityUpgradeData> rows) {
    CD_StationBarMultiplierDataList table;
    table.list = rows;
    return table;
}

TEST(CD_UpgradeDataListBaseTest, OperationsFollowTheRowsAtTheirLevels) {
    const auto table = TableOf({{10, 2.0f, 0}, {25, 2.0f, 0}, {50, 3.0f, 0}});
    struct Case {
        int level;
        double multiplier;
        std::optional<int> next;
        int previous;
    };
    // A row counts from its own level on: level 24 has reached one row and gives 2, level 25 has
    // reached two and gives 2 * 2 = 4. The next level is strictly above the one asked for, while
    // the previous may equal it, so 25 gives 50 and 25.
    constexpr std::array kCases{
        Case{9, 1.0, 10, 0},
        Case{10, 2.0, 25, 10},
        Case{24, 2.0, 25, 10},
        Case{25, 4.0, 50, 25},
        Case{49, 4.0, 50, 25},
        Case{50, 12.0, std::nullopt, 50},
        Case{60, 12.0, std::nullopt, 50},
        Case{0, 1.0, 10, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(table.CalculateMultiplier(c.level), c.multiplier);
        EXPECT_EQ(table.GetNextMultiplierLevel(c.level), c.next);
        EXPECT_EQ(table.GetPreviousMultiplierLevel(c.level), c.previous);
    }
    EXPECT_EQ(table.GetMaxLevel(), 50);
}

TEST(CD_UpgradeDataListBaseTest, MultipliersAreWidenedBeforeTheProduct) {
    // 1.1f * 1.1f rounded in single precision differs from the product of the widened values.
    const auto table = TableOf({{1, 1.1f, 0}, {2, 1.1f, 0}});

    EXPECT_EQ(table.CalculateMultiplier(2), static_cast<double>(1.1f) * static_cast<double>(1.1f));
    EXPECT_NE(table.CalculateMultiplier(2), static_cast<double>(1.1f * 1.1f));
}

TEST(CD_UpgradeDataListBaseTest, RowsAreReadInListOrderEvenWhenOutOfOrder) {
    // The maximum is the last row's level, 10, not the largest, and the previous level stays 0
    // although row 10 lies below 12.
    const auto table = TableOf({{25, 2.0f, 0}, {10, 3.0f, 0}});

    EXPECT_EQ(table.CalculateMultiplier(12), 3.0);
    EXPECT_EQ(table.GetNextMultiplierLevel(12), 25);
    EXPECT_EQ(table.GetPreviousMultiplierLevel(12), 0);
    EXPECT_EQ(table.GetMaxLevel(), 10);
}

TEST(CD_UpgradeDataListBaseTest, EmptyTableMultipliesByOneAndHasNoLevels) {
    const CD_StationBarMultiplierDataList table;

    EXPECT_EQ(table.CalculateMultiplier(100), 1.0);
    EXPECT_EQ(table.GetNextMultiplierLevel(1), std::nullopt);
    EXPECT_EQ(table.GetPreviousMultiplierLevel(1), 0);
    EXPECT_EQ(table.GetMaxLevel(), 0);
}

}  // namespace
}  // namespace quarry
