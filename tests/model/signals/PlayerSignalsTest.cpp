/*
 * Checks that player, game, level and forge signal holders deliver what is dispatched, keep their
 * signals apart and can be shared through the injection binder. `DeliversInOrder` covers a single
 * dispatch, while `SignalRecorder` stays connected so that a test can count dispatches or prove
 * that none arrived.
 */
#include "model/signals/PlayerSignals.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "model/config/CardConfigVO.hpp"
#include "model/signals/ForgeSignals.hpp"
#include "model/signals/GameSignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "model/signals/SignalRecorder.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry {
namespace {

using test::DeliversInOrder;
using test::SignalRecorder;

constexpr auto kStationIdle = CurrencyChangeOperation::StationIdle;
constexpr auto kSystem = CurrencyChangeOperation::System;

TEST(PlayerSignalsTest, ListenersReceiveDispatchedValuesInOrder) {
    PlayerSignals player;
    const auto station = std::make_shared<engine::Object>();
    const auto card = std::make_shared<CardConfigVO>();
    card->configId = "card_art_common";

    // Shared pointers compare by address, so the listener must receive this very object and not an
    // equal one.
    EXPECT_TRUE(DeliversInOrder(player.AddSoftCurrency, 12.5, kStationIdle, station));
    EXPECT_TRUE(DeliversInOrder(player.RemoveElixirCurrency, 3.0, kSystem, std::make_shared<engine::Object>()));
    EXPECT_TRUE(DeliversInOrder(player.DiamondCurrencyChanged, 40.0, kSystem));
    EXPECT_TRUE(DeliversInOrder(player.AddCards, card, 2));
    EXPECT_TRUE(DeliversInOrder(player.CardsDataChanged, card));
}

TEST(PlayerSignalsTest, EverySignalIsItsOwnObject) {
    PlayerSignals player;
    // Both recorders must be connected before the dispatch, since a listener hears only what is
    // sent after it was added.
    SignalRecorder added(player.AddSoftCurrency);
    SignalRecorder removed(player.RemoveSoftCurrency);

    player.RemoveSoftCurrency.Dispatch(5.0, kSystem, std::make_shared<engine::Object>());

    EXPECT_TRUE(added.received.empty());
    EXPECT_EQ(removed.received.size(), 1U);
}

TEST(PlayerSignalsTest, SignalsWithoutArgumentsReachTheirListeners) {
    GameSignals game;
    LevelSignals level;
    SignalRecorder init(game.Init);
    SignalRecorder start(game.Start);
    SignalRecorder completed(level.Completed);

    game.Init.Dispatch();
    level.Completed.Dispatch();
    level.Completed.Dispatch();

    EXPECT_EQ(init.received.size(), 1U);
    // `Start` was not dispatched, so an empty record shows that `Init` does not reach its
    // listeners.
    EXPECT_TRUE(start.received.empty());
    EXPECT_EQ(completed.received.size(), 2U);
}

TEST(PlayerSignalsTest, OneBoundHolderServesEveryRequest) {
    toolkit::InjectionBinder binder;
    binder.Bind<PlayerSignals>().ToSingleton();
    binder.Bind<ForgeSignals>().ToSingleton();
    // Listens on the holder from one request and dispatches on the holder from another; the value
    // arrives only if both requests return the same object.
    SignalRecorder changed(binder.GetInstance<PlayerSignals>()->SoftCurrencyChanged);

    binder.GetInstance<PlayerSignals>()->SoftCurrencyChanged.Dispatch(0.0, kSystem);

    EXPECT_EQ(changed.received.size(), 1U);
    EXPECT_NE(binder.GetInstance<ForgeSignals>(), nullptr);
    EXPECT_EQ(binder.GetInstance<ForgeSignals>(), binder.GetInstance<ForgeSignals>());
}

}  // namespace
}  // namespace quarry
