#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "world/rewards/RewardPickupFixture.hpp"

namespace quarry::testing_world {
namespace {

enum class Moment : std::uint8_t { WindowEnds = 0, Pause = 1, Quit = 2 };

class RewardPickupSavesTest : public RewardPickupFixture {
protected:
    void Collect(double amount, Vector2Int nodeId) {
        DropReward<SoftCurrencyRewardView>(CurrencyType::SoftCurrency, amount, nodeId)->Select();
    }
    void Reach(Moment moment) {
        switch (moment) {
            case Moment::WindowEnds:
                monotonicClock->Advance(3.0);
                EndFrame();
                break;
            case Moment::Pause:
                engine.SetPaused(true);
                break;
            case Moment::Quit:
                engine.Shutdown();
                break;
        }
    }
};

TEST_F(RewardPickupSavesTest, CollectedGoldReachesTheStoreByTheWindowsEndAtPauseAndAtQuit) {
    struct Case {
        std::string_view name;
        Moment moment;
    };
    const Case cases[] = {
        {"the throttle window ends", Moment::WindowEnds},
        {"the game pauses", Moment::Pause},
        {"the game quits", Moment::Quit},
    };
    double second = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A window of its own for each case, the one before long over and flushed.
        second += 10.0;
        AtSecond(second);
        EndFrame();
        const double before = LoadedModel()->GetSoftCurrency();
        // The first gold of a window is written at once; the second waits for the window's end.
        Collect(100.0, {1, 1});
        Collect(40.0, {2, 2});
        EXPECT_TRUE(Get<IMiningRewardsModel>()->GetRewardList().empty());
        // The collect effects go back to their pool; the throttle's clock stands still meanwhile.
        for (int frame = 0; frame < 61; ++frame) {
            RunFrame();
        }

        Reach(c.moment);

        EXPECT_DOUBLE_EQ(LoadedModel()->GetSoftCurrency(), before + 140.0);
        engine.SetPaused(false);
    }
}

}  // namespace
}  // namespace quarry::testing_world
