/*
 * Checks when promise callbacks run and what a chain of them passes on. Then and Catch store
 * callbacks while a promise is pending and call them at once when it is settled. Each also returns
 * a new promise, which takes the callback's result, its returned promise or its exception. The
 * tests record calls in a journal, so order matters as much as content.
 */
#include "framework/utility/Promise.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using quarry::Promise;
using quarry::PromiseError;

TEST(PromiseTest, CallbacksOfAPendingPromiseWaitForItAndRunInTheOrderGiven) {
    Promise<int> gold;
    std::vector<std::string> journal;
    gold.Then([&](int amount) { journal.push_back("then " + std::to_string(amount)); });
    gold.Catch([&](const PromiseError&) { journal.push_back("catch"); });
    gold.Then([&](int) { journal.push_back("second then"); });
    EXPECT_THAT(journal, IsEmpty());

    // Resolve calls the stored callbacks before it returns, so the journal can be checked straight
    // afterwards. The Catch in the middle is passed over without disturbing the order.
    EXPECT_TRUE(gold.Resolve(12));

    EXPECT_THAT(journal, ElementsAre("then 12", "second then"));
}

TEST(PromiseTest, ACallbackGivenToASettledPromiseRunsAtOnce) {
    Promise<> answered;
    answered.Resolve();
    Promise<> refused;
    refused.Reject("offline");
    std::vector<std::string> journal;

    answered.Then([&] { journal.push_back("answered"); });
    refused.Catch([&](const PromiseError& error) { journal.push_back("refused: " + error.message); });

    EXPECT_THAT(journal, ElementsAre("answered", "refused: offline"));
}

TEST(PromiseTest, TheFirstSettlementWins) {
    Promise<int> gold;
    EXPECT_TRUE(gold.Resolve(1));
    // The return value says whether this call settled the promise. Later attempts of either kind
    // return false and leave the value at 1.
    EXPECT_FALSE(gold.Resolve(2));
    EXPECT_FALSE(gold.Reject("late"));
    EXPECT_TRUE(gold.IsResolved());
    EXPECT_EQ(gold.Value(), 1);
}

TEST(PromiseTest, ThenChainsCarryValuesAndFlattenReturnedPromises) {
    Promise<int> level;
    Promise<std::string> name;
    std::string seen;
    level.Then([](int value) { return value * 2; })
        .Then([&](int doubled) {
            seen = std::to_string(doubled);
            // The lambda returns a copy, yet resolving the original later continues the chain, so
            // copies of a promise share one state.
            return name;
        })
        .Then([&](const std::string& text) { seen += " " + text; });

    // 21 is doubled to 42 and the second callback writes it. The third then waits for the returned
    // promise, so the name is still missing from the text.
    level.Resolve(21);
    EXPECT_EQ(seen, "42");
    name.Resolve("quarry");
    EXPECT_EQ(seen, "42 quarry");
}

TEST(PromiseTest, ARejectionSkipsThenCallbacksAndReachesTheCatchAtTheEnd) {
    Promise<int> gold;
    std::vector<std::string> journal;
    // The rejection travels through both Then links with its message unchanged, and neither
    // callback is called on the way.
    gold.Then([&](int) {
            journal.push_back("then");
            return 1;
        })
        .Then([&](int) { journal.push_back("second then"); })
        .Catch([&](const PromiseError& error) { journal.push_back("catch " + error.message); });

    gold.Reject("no connection");

    EXPECT_THAT(journal, ElementsAre("catch no connection"));
}

TEST(PromiseTest, AThrowingCallbackRejectsItsChainWithOneErrorLineAndTheOthersStillRun) {
    engine::CaptureLogSink log;
    Promise<> answered;
    std::vector<std::string> journal;
    answered.Then([]() { throw std::runtime_error("broken rule"); }).Catch([&](const PromiseError& error) {
        journal.push_back("chain: " + error.message);
    });
    answered.Then([&] { journal.push_back("other"); });

    answered.Resolve();

    // The exception settles the chained promise on the spot, so its Catch runs before the next
    // callback of the original promise.
    EXPECT_THAT(journal, ElementsAre("chain: broken rule", "other"));
    // The log line is written even though the chain has a Catch that handles the error.
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("broken rule"));
}

TEST(PromiseTest, ACallbackChainingOnItsOwnPromiseRunsAtOnce) {
    Promise<> answered;
    std::vector<std::string> journal;
    answered.Then([&] {
        journal.push_back("outer");
        // The promise already counts as settled while its callbacks run, so this one is called
        // inside Then, between the two outer lines, and not queued behind them.
        answered.Then([&] { journal.push_back("inner"); });
        journal.push_back("outer done");
    });

    answered.Resolve();

    EXPECT_THAT(journal, ElementsAre("outer", "inner", "outer done"));
}

}  // namespace
