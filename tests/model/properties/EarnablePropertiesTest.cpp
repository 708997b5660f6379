/*
 * Checks the values that earnings, prices and tick lengths work out from a base value and a level.
 * Create must leave a property already holding its own formula's result, and SetLevel must bring
 * it to the same result as creating it at that level. Get gives the held value, while
 * CalculateValue works one out for the level it is passed. Most checks compare doubles exactly, so
 * a change of precision or of the order of rounding shows up.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "model/properties/Duration.hpp"
#include "model/properties/Earning.hpp"
#include "model/properties/ForgeDuration.hpp"
#include "model/properties/ForgeEarning.hpp"
#include "model/properties/ForgePrice.hpp"
#include "model/properties/Price.hpp"
#include "model/properties/StationArtCommonPrice.hpp"
#include "model/properties/StationCommonRareEarning.hpp"
#include "model/properties/StationDuration.hpp"
#include "model/properties/StationProductionCommonPrice.hpp"
#include "model/properties/StationScienceCommonPrice.hpp"

namespace quarry {
namespace {

using Property = EarnablePropertyBase;

std::shared_ptr<StationCommonRareEarning> StationEarning(double earningValue, std::int32_t level) {
    return Property::Create<StationCommonRareEarning>(earningValue, level, StationType::Art, CardType::Common);
}

// The third case tells single from double precision: 0.1 x 3 in float, widened to double, is
// 0.30000001192092896, while in double it would be about 0.30000000000000004. The other two come
// out exact either way.
TEST(EarnablePropertiesTest, StationEarnsLevelTimesItsValueInSinglePrecision) {
    struct Case {
        const char* name;
        double earningValue;
        std::int32_t level;
        double earning;
    };
    const std::array kCases{
        Case{"12.5 at level 3", 12.5, 3, 37.5},
        Case{"12.5 at level 4", 12.5, 4, 50.0},
        Case{"0.1 at level 3", 0.1, 3, 0.30000001192092896},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto created = StationEarning(c.earningValue, c.level);
        // Starts at level 1 and is then raised, so a value left over from creation would show.
        const auto leveled = StationEarning(c.earningValue, 1);
        leveled->SetLevel(c.level);

        EXPECT_EQ(created->Get(), c.earning);
        EXPECT_EQ(leveled->Get(), c.earning);
    }
}

// At level 4 the result is 3 x 4 = 12 and at level 7 it is 21, for a base value of 0 as well as
// 999. Setting the game level changes nothing.
TEST(EarnablePropertiesTest, ForgeEarnsThreeTimesItsLevelWhateverItsValue) {
    for (const double earningValue : {0.0, 40.0, 999.0}) {
        SCOPED_TRACE(earningValue);
        const auto earning = Property::Create<ForgeEarning>(earningValue, 4);
        EXPECT_EQ(earning->Get(), 12.0);
        earning->SetLevel(7);
        EXPECT_EQ(earning->Get(), 21.0);
        earning->SetGameLevel(5);
        EXPECT_EQ(earning->Get(), 21.0);
    }
}

// Neither the level held nor the level passed to GetFloat changes a tick length. The comparison is
// with 2.7f because the value is read as a float.
TEST(EarnablePropertiesTest, TickLengthIsTheConfiguredValueAtEveryLevel) {
    struct Case {
        const char* name;
        std::shared_ptr<Duration> duration;
    };
    const std::array kCases{
        Case{"station", Property::Create<StationDuration>(2.7, 1, StationType::Science)},
        Case{"forge", Property::Create<ForgeDuration>(2.7, 1)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.duration->GetFloat(), 2.7f);
        c.duration->SetLevel(9);
        EXPECT_EQ(c.duration->GetFloat(), 2.7f);
        EXPECT_EQ(c.duration->GetFloat(3), 2.7f);
    }
}

// Get is called straight after Create with no SetLevel between, so a property that held its bare
// base value would fail: the forge earning would give 999 and not 12.
TEST(EarnablePropertiesTest, NewPropertyAlreadyHoldsItsOwnFormulasValue) {
    struct Case {
        const char* name;
        std::shared_ptr<Property> property;
        double value;
    };
    const std::array kCases{
        Case{"station earning, single precision", StationEarning(0.1, 3), 0.30000001192092896},
        Case{"forge earning, not the base value", Property::Create<ForgeEarning>(999.0, 4), 12.0},
        Case{"plain earning", Property::Create<Earning>(0.1, 3), 0.1 * 3},
        Case{"price: base x level", Property::Create<ForgePrice>(90.0, 3), 270.0},
        Case{"tick length: the base value", Property::Create<StationDuration>(2.5, 4, StationType::Food), 2.5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.property->Get(), c.value);
    }
}

// Get ignores the level it is passed: at level 3 it gives 12.5 x 3 = 37.5 even when asked for 10.
// CalculateValue does use it: 12.5 x 10 = 125.
TEST(EarnablePropertiesTest, ValueForALevelIsTheValueOfTheCurrentLevel) {
    const auto earning = StationEarning(12.5, 3);

    EXPECT_EQ(earning->Get(10), 37.5);
    EXPECT_EQ(earning->CalculateValue(10), 125.0);
}

// Both start at 10 x 2 = 20. A multiplier of 4 makes the earning 80 but the price 5, and removing
// the same 4 brings both back to exactly 20.
TEST(EarnablePropertiesTest, MultiplierScalesPlainValuesAndDividesThePrice) {
    const auto earning = Property::Create<Earning>(10.0, 2);
    const auto price = Property::Create<Price>(10.0, 2);

    earning->AddMultiplier(4.0);
    price->AddMultiplier(4.0);
    EXPECT_EQ(earning->Get(), 80.0);
    EXPECT_EQ(price->Get(), 5.0);

    earning->RemoveMultiplier(4.0);
    price->RemoveMultiplier(4.0);
    EXPECT_EQ(earning->Get(), 20.0);
    EXPECT_EQ(price->Get(), 20.0);
}

// These steps come from CalculateValue, not from the held value: a forge price with base 90 holds
// 270 at level 3, yet its step from level 3 is about 145.44.
TEST(EarnablePropertiesTest, UpgradeStepPricesFollowTheirCurves) {
    struct Case {
        const char* name;
        std::shared_ptr<Price> price;
        std::array<double, 3> steps;
    };
    const std::array kCases{
        Case{"production",
             Property::Create<StationProductionCommonPrice>(80.0, 1, StationType::Production),
             {504.44561167813345, 736.6692610286834, 1075.7980396324856}},
        Case{"art",
             Property::Create<StationArtCommonPrice>(80.0, 1),
             {4031.871039817366, 6008.988682759065, 8955.632104426779}},
        Case{"science",
             Property::Create<StationScienceCommonPrice>(80.0, 1),
             {32317.161983366233, 49135.486810816146, 74706.29712783673}},
        Case{"forge",
             Property::Create<ForgePrice>(90.0, 1),
             {71.10581205704722, 101.69531792066951, 145.44425914360835}},
    };
    for (const Case& c : kCases) {
        for (std::int32_t level = 1; level <= 3; ++level) {
            SCOPED_TRACE(std::string(c.name) + " from level " + std::to_string(level));
            const Property& price = *c.price;
            // The first entry belongs to level 1.
            const double expected = c.steps[static_cast<std::size_t>(level - 1)];
            // The tolerance is relative, since the prices run from about 71 to 74706; for 504.4 it
            // allows about 5e-10.
            EXPECT_NEAR(price.CalculateValue(level), expected, expected * 1e-12);
        }
    }
}

}  // namespace
}  // namespace quarry
