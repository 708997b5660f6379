#include "model/signals/AnalyticsSignals.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/signals/SignalRecorder.hpp"

namespace quarry {
namespace {

using test::DeliversInOrder;

// The holder carries station and upgrade value objects that this library does not define, so it cannot be built
// here; its signals are checked through signals of the very types it declares.

TEST(AnalyticsSignalsTest, SignalsDeliverTheirValuesInOrder) {
    const auto chestReward = std::make_shared<engine::Object>();
    decltype(AnalyticsSignals::PlayerCurrencyChangedRouter) router;
    decltype(AnalyticsSignals::CreateAgent) createAgent;
    decltype(AnalyticsSignals::ResourceMined) resourceMined;
    decltype(AnalyticsSignals::BoosterClicked) boosterClicked;

    EXPECT_TRUE(DeliversInOrder(router, -120.0, CurrencyChangeOperation::AgentPurchase, CurrencyType::SoftCurrency,
                                std::make_shared<engine::Object>()));
    EXPECT_TRUE(DeliversInOrder(router, 0.0, CurrencyChangeOperation::ChestOpening, CurrencyType::Chest, chestReward));
    EXPECT_TRUE(DeliversInOrder(createAgent, 4, std::string("wheel"), true));
    EXPECT_TRUE(DeliversInOrder(resourceMined, 3, Vector2Int{2, -1}));
    EXPECT_TRUE(DeliversInOrder(boosterClicked, std::string("spin"), true));
}

}  // namespace
}  // namespace quarry
