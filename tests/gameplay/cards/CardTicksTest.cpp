/*
 * Drives the earning fixture's station ticks while a card assignment arrives through its signal.
 * The constructor binds the card signals and the assignment command on top of the tick commands
 * the fixture already binds, so one dispatch runs the real command. Each test starts a tick, lets
 * frames pass, assigns the card and reads the recorded payments: their number, cause and moment.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/cards/CardAssignedCommand.hpp"
#include "gameplay/earning/EarningFixture.hpp"
#include "model/signals/CardSignals.hpp"

namespace quarry {
namespace {

/// The earning fixture with a card assignment bound as the game binds it; the Art Rare "workshop" ticks 10 s.
class CardTicksTest : public testing_earning::EarningFixture {
protected:
    CardTicksTest() {
        game->injectionBinder->Bind<CardSignals>().ToValue(cardSignals);
        game->commandBinder->Bind(cardSignals->AttemptToAssign).To<CardAssignedCommand>();
    }

    void Assign(const std::shared_ptr<StationRuntimeVO>& station) {
        cardSignals->AttemptToAssign.Dispatch(station, std::string("card_art"));
    }

    std::shared_ptr<CardSignals> cardSignals = std::make_shared<CardSignals>();
};

TEST_F(CardTicksTest, CardOnATickingStationRestartsItsTickAtFullLengthThenPaysIdle) {
    const auto workshop = PlaceStation("workshop", {1, 1});
    earnableSignals->TickStarted.Dispatch(workshop);
    RunFrames(20);

    // Twenty frames of 0.25 s have passed, so the card comes at 5 s of the 10 s tick. The next 20
    // frames reach the old end, and only the 20 after them complete 10 s from the assignment.
    Assign(workshop);
    RunFrames(20);
    EXPECT_TRUE(payments.empty()) << "the tick of before the card would have ended here";
    RunFrames(20);

    ASSERT_EQ(payments.size(), 1U);
    EXPECT_EQ(payments[0].cause, CurrencyChangeOperation::Idle);
    EXPECT_EQ(payments[0].sender, workshop);
}

TEST_F(CardTicksTest, TickThatWaitsForItsTapIsPaidAsTheTapWouldBeforeTheCardTakesOver) {
    const auto workshop = PlaceStation("workshop", {1, 1});
    workshop->SetCurrentHealth(0.0);
    earnableSignals->TickStarted.Dispatch(workshop);
    RunFrames(40);
    ASSERT_TRUE(payments.empty()) << "without a card the full tick waits for the tap";

    Assign(workshop);
    // The payment falls inside the dispatch, before another frame runs. Its cause is the one a tap
    // gives, while the automated tick that follows pays as Idle.
    ASSERT_EQ(payments.size(), 1U);
    EXPECT_EQ(payments[0].cause, CurrencyChangeOperation::StationIdle);
    RunFrames(40);

    ASSERT_EQ(payments.size(), 2U);
    EXPECT_EQ(payments[1].cause, CurrencyChangeOperation::Idle);
}

}  // namespace
}  // namespace quarry
