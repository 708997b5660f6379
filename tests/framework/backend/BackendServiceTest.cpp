/*
 * Exercises BackendService as the hub between callers and request processors. A command is named
 * "group_name"; the part before the "_" picks the processor, and an answer comes back through
 * SetResponse, which stores it, settles the pending promise, tells the listener of that command
 * and raises the ResponseHelper signal. The fixture writes promise results and that signal into
 * one journal, so tests can check their order as well as their number. Refusals are checked
 * through the captured log, which must never carry request data or answers.
 */
#include "framework/backend/BackendService.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "framework/backend/BackendServiceFunctions.hpp"
#include "framework/backend/BackendServiceListener.hpp"
#include "framework/backend/DefaultProcessor.hpp"
#include "framework/backend/GenericResponseVO.hpp"
#include "framework/context/ContextKeys.hpp"
#include "toolkit/EventDispatcher.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/ScopedConnection.hpp"
#include "toolkit/ScopedRuntime.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Text that must never reach the log: it stands for the player's request data and the server's answers.
constexpr std::string_view kSecret = "SECRET-PAYLOAD";

/// The processor of the "mine" group: it notes what it was asked and, when told to, answers at once.
class MineProcessor final : public quarry::IRequestProcessor {
public:
    void SetService(std::shared_ptr<quarry::IProcessorService> newService) override { service = std::move(newService); }
    // Notes the command and its data as one line, "mine_dig {...}". The note is made before the
    // answer, since SetResponse runs the service's callbacks while the request is still being
    // started.
    void Process(std::string_view command, std::string_view data) override {
        processed.push_back(std::string(command) + " " + std::string(data));
        if (answersAtOnce) {
            // Needs a living service that was set before; in these tests AddProcessor sees to
            // that, and the fixture holds the service.
            service.lock()->SetResponse(command, {{"gold", 5}});
        }
    }
    [[nodiscard]] const std::string& Command() const override { return group; }

    // Weak, because the service holds its processors: a shared pointer back would form a cycle and
    // neither would be released.
    std::weak_ptr<quarry::IProcessorService> service;
    std::vector<std::string> processed;
    bool answersAtOnce = false;

private:
    std::string group = "mine";
};

class BackendServiceTest : public testing::Test {
protected:
    // Both bindings come before GetInstance, which builds the service from them. The processor is
    // added here, so that every test starts with the group "mine" served.
    BackendServiceTest() {
        binder->Bind<quarry::BackendServiceSignals>().ToSingleton();
        binder->Bind<quarry::BackendService>().ToSingleton();
        service = binder->GetInstance<quarry::BackendService>();
        service->AddProcessor(processor);
        answeredLink = service->Signals->ResponseHelper.AddListener(
            [this](const std::string& command) { journal.push_back("answered " + command); });
    }

    /// Records how the promise settles in the journal.
    void Watch(quarry::Promise<> promise, const std::string& label) {
        // Chaining works on a promise that is already settled too: its callback then runs at once,
        // which the test with the immediate answer relies on.
        promise.Then([this, label] { journal.push_back(label + " resolved"); })
            .Catch([this, label](const quarry::PromiseError& error) {
                journal.push_back(label + " rejected: " + error.message);
            });
    }

    // Declared first and so destroyed last, after the binder and the service that were made while
    // it was active.
    toolkit::ScopedRuntime runtime;
    engine::CaptureLogSink log;
    std::shared_ptr<toolkit::InjectionBinder> binder = std::make_shared<toolkit::InjectionBinder>();
    std::shared_ptr<quarry::BackendService> service;
    std::shared_ptr<MineProcessor> processor = std::make_shared<MineProcessor>();
    std::vector<std::string> journal;
    // Declared last and so destroyed first: the listener writes to the journal and must be cut off
    // before the journal goes.
    toolkit::ScopedConnection answeredLink;
};

TEST_F(BackendServiceTest, AGroupedRequestGoesToItsGroupsProcessorAndItsAnswerResolvesIt) {
    Watch(service->Request("mine_dig", R"({"depth":3})"), "dig");
    EXPECT_THAT(processor->processed, ElementsAre(R"(mine_dig {"depth":3})"));
    EXPECT_THAT(journal, IsEmpty());

    service->SetResponse("mine_dig", {{"gold", 7}});

    // The promise is resolved before the general signal is raised, so code that waits for its own
    // request runs ahead of code that hears all answers.
    EXPECT_THAT(journal, ElementsAre("dig resolved", "answered mine_dig"));
    EXPECT_TRUE(service->PromiseMap().empty());
    EXPECT_EQ(service->GetData<nlohmann::json>("mine_dig").at("gold"), 7);
}

TEST_F(BackendServiceTest, AnAnswerGivenInsideTheRequestIsThereWhenTheCallerChainsOnIt) {
    processor->answersAtOnce = true;

    Watch(service->Request("mine_dig"), "dig");

    // The order is reversed here: the signal is raised inside Request, and the caller can chain on
    // the promise only after Request has returned.
    EXPECT_THAT(journal, ElementsAre("answered mine_dig", "dig resolved"));
}

TEST_F(BackendServiceTest, ACommandWithoutAGroupIsRefusedWithOneErrorLine) {
    Watch(service->Request("dig", "{}"), "dig");
    service->Listen("dig", [] {});
    service->Send("dig", "{}");

    EXPECT_THAT(journal, ElementsAre(testing::StartsWith("dig rejected")));
    EXPECT_THAT(processor->processed, IsEmpty());
    EXPECT_TRUE(service->ExtensionMap().empty());
    // One line for each of the three refused calls: Request, Listen and Send.
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            "BackendService => Request refused: the command \"dig\" has no \"_\" between its group "
                            "and its name"));
}

TEST_F(BackendServiceTest, ASecondRequestOfAPendingCommandRejectsTheFirstAndTheAnswerResolvesTheSecond) {
    Watch(service->Request("mine_dig"), "first");
    Watch(service->Request("mine_dig"), "second");
    // A command has at most one pending promise. The first is rejected as soon as the second
    // request is made, so its caller is not left waiting for an answer that will go to the second.
    EXPECT_THAT(journal, ElementsAre("first rejected: replaced by a new request of mine_dig"));

    service->SetResponse("mine_dig", {});

    EXPECT_THAT(journal, ElementsAre("first rejected: replaced by a new request of mine_dig", "second resolved",
                                     "answered mine_dig"));
}

TEST_F(BackendServiceTest, AnAnswerIsHandedOutOnceThenTheTextIsEmpty) {
    service->SetResponse("mine_dig", {{"gold", 7}});

    // Reading takes the answer out of the store, which is why the same call gives an empty text
    // the second time.
    EXPECT_EQ(service->GetData("mine_dig"), R"({"gold":7})");
    EXPECT_EQ(service->GetData("mine_dig"), "");
}

TEST_F(BackendServiceTest, AnAnswerWithoutARequestIsStoredAndResolvesNothing) {
    service->SetResponse("mine_dig", {{"gold", 7}});

    EXPECT_THAT(journal, ElementsAre("answered mine_dig"));
    EXPECT_TRUE(service->PromiseMap().empty());
    // The answer stays in the store until somebody reads it, even though no promise was waiting.
    EXPECT_TRUE(service->ResponseMap().contains("mine_dig"));
}

TEST_F(BackendServiceTest, AListenerOfAGroupedCommandHearsItsAnswers) {
    int heard = 0;
    service->Listen("mine_dig", [&] { ++heard; });
    // A second listener for the same command is ignored. Had it replaced the first, the count
    // would be 100, and had both been kept, 101.
    service->Listen("mine_dig", [&] { heard += 100; });

    service->SetResponse("mine_dig", {});
    // Neither the answer to another command of the group nor the one after RemoveListen may raise
    // the count, which therefore stays at 1.
    service->SetResponse("mine_rest", {});
    service->RemoveListen("mine_dig");
    service->SetResponse("mine_dig", {});

    EXPECT_EQ(heard, 1);
}

TEST_F(BackendServiceTest, AnAnswerThatIsNoRecordGivesANewOneAfterOneErrorLineWithoutItsText) {
    // A text under "success" cannot be read into the record. The caller then gets a fresh one
    // instead of an exception, and the log line must leave out the offending text.
    service->SetResponse("mine_dig", {{"success", std::string(kSecret)}});

    const quarry::GenericResponseVO response = service->GetData<quarry::GenericResponseVO>("mine_dig");

    EXPECT_EQ(response.responseCode, quarry::ResponseCode::New);
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
    EXPECT_FALSE(log.Contains(kSecret));
}

TEST_F(BackendServiceTest, NoLogLineCarriesRequestDataOrAnswers) {
    const std::shared_ptr<quarry::DefaultProcessor> fallback = std::make_shared<quarry::DefaultProcessor>();
    service->AddProcessor(fallback);
    const nlohmann::json secret = {{"token", std::string(kSecret)}};

    service->Request("mine_dig", secret);
    service->Request("default_login", secret);
    service->Send("mine_dig", secret);
    service->SetResponse("mine_dig", secret);
    service->SetResponse("default_login", secret);

    EXPECT_FALSE(log.Contains(kSecret));
    // Shows that something was logged at all; otherwise the check above would also pass on an
    // empty log. Command names may appear, their data may not.
    EXPECT_TRUE(log.Contains("mine_dig"));
    // Only the request that went to the fallback processor leaves an entry here, under its command
    // with "socket_" in front.
    EXPECT_THAT(service->ClearList(), ElementsAre("socket_default_login"));
}

TEST_F(BackendServiceTest, ASecondProcessorForAGroupIsRefusedAndTheFirstStays) {
    const auto second = std::make_shared<MineProcessor>();

    service->AddProcessor(second);
    service->Request("mine_dig");

    EXPECT_TRUE(
        log.HasLine(engine::LogLevel::Warning, "BackendService => Data Service already has proccessor for mine"));
    // The request reaches the first processor once and the refused one not at all.
    EXPECT_EQ(processor->processed.size(), 1u);
    EXPECT_THAT(second->processed, IsEmpty());
}

TEST_F(BackendServiceTest, ProgressGoesToTheListenerOfItsKeyUntilItIsRemoved) {
    std::vector<std::int64_t> seen;
    service->AddProgressBarListener("download", [&](std::int64_t progress) { seen.push_back(progress); });

    service->UpdateProgressBar("download", 40);
    // Nobody listens for "upload", so its 50 is dropped, as is the 60 that comes after the
    // removal.
    service->UpdateProgressBar("upload", 50);
    service->RemoveProgressBarListener("download");
    service->UpdateProgressBar("download", 60);

    EXPECT_THAT(seen, ElementsAre(40));
}

TEST_F(BackendServiceTest, ThereIsNoServerAddressUntilOneIsSet) {
    // The missing address is an empty optional, so callers can tell "not set" from a text.
    EXPECT_FALSE(service->ServerUrl().has_value());
    service->SetServerUrl("https://example.invalid/api");
    EXPECT_EQ(service->ServerUrl(), "https://example.invalid/api");
}

TEST_F(BackendServiceTest, TheListenerTurnsAnswersToPushedCommandsIntoEvents) {
    // Binds the service that already exists, so that the listener attaches to the same object this
    // test feeds with answers.
    binder->Bind<quarry::IBackendService>().ToValue(service);
    binder->Bind<toolkit::IEventDispatcher>().To<toolkit::EventDispatcher>().ToSingleton().ToName(
        quarry::CONTEXT_DISPATCHER);
    const auto dispatcher = binder->GetInstance<toolkit::IEventDispatcher>(quarry::CONTEXT_DISPATCHER);
    std::vector<std::int32_t> events;
    // Kept in a variable to the end of the test, because the connection is cut when this object is
    // destroyed.
    const toolkit::ScopedConnection heard =
        dispatcher->Dispatched().AddListener([&](std::int32_t event) { events.push_back(event); });
    const auto listener = binder->Instantiate<quarry::BackendServiceListener>();
    EXPECT_TRUE(service->ExtensionMap().empty()) << "none of the framework's commands is pushed";

    const std::vector<std::string_view> pushed{quarry::BackendServiceFunctions::Login, "socketlisten_gold"};
    // Creating the listener registered no command; the subscriptions come from this call.
    listener->ListenTo(pushed);
    service->SetResponse("socketlisten_gold", {});
    service->SetResponse(quarry::BackendServiceFunctions::Login, {});

    // Two answers were set, but just one event may come out of them.
    EXPECT_THAT(events, ElementsAre(1));
}

}  // namespace
