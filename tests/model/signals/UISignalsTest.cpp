/*
 * Checks that interface signals hand their listeners the dispatched numbers, ids, positions and
 * targets unchanged.
 */
#include "model/signals/UISignals.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/signals/SignalRecorder.hpp"

namespace quarry {
namespace {

using test::DeliversInOrder;

TEST(UISignalsTest, ListenersReceiveDispatchedValuesInOrder) {
    UISignals ui;
    const auto goldCounter = std::make_shared<engine::RectTransform>();

    EXPECT_TRUE(DeliversInOrder(ui.BuyAgent, 3));
    EXPECT_TRUE(DeliversInOrder(ui.StartAddSoftCurrencyAnimation, engine::Vector3{1.0f, 0.0f, 4.0f}, goldCounter));
    // The explicit `std::string` is required: the template deduces each type from signal and value
    // alike, and a bare literal would conflict.
    EXPECT_TRUE(
        DeliversInOrder(ui.SpinWheelGiftSelected, std::string("gift_agent_5"), engine::Vector3{0.5f, 2.0f, 0.0f}));
    EXPECT_TRUE(DeliversInOrder(ui.StartWheelSpinning, std::string("gift_diamonds")));
}

}  // namespace
}  // namespace quarry
