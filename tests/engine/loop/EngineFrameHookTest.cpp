/*
 * Checks what happens when frame hooks are removed, added or throw while a frame is running. Each
 * case arranges its hooks on the fixture, then two frames run with a separator written between
 * them, and the hooks write their names into a journal. Comparing the journal with one expected
 * list checks the order of calls and the frame in which a change takes effect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"

using testing::ElementsAreArray;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::FramePhase kPhase = engine::FramePhase::EndOfFrame;

// The members are public because the arranging functions of the cases are not members and reach
// the engine and journal directly.
class EngineFrameHookTest : public testing::Test {
public:
    /// A hook that writes its name each frame, then runs `then`.
    engine::Engine::ListenerId AddWriter(const std::string& name, std::function<void()> then = {}) {
        // The name and the follow-up are stored in the hook itself, since both parameters are gone
        // by the time a frame runs.
        return engine.AddFrameHook(kPhase, [this, name, then = std::move(then)] {
            journal.push_back(name);
            // An empty std::function throws when called, and the default follow-up is empty.
            if (then) {
                then();
            }
        });
    }

    engine::CaptureLogSink log;
    engine::Engine engine;
    std::vector<std::string> journal;
};

struct HookCase {
    const char* name;
    std::function<void(EngineFrameHookTest&)> arrange;
    std::vector<std::string> expectedOverTwoFrames;
    /// Each "Sender => message" error line is written once per frame.
    std::vector<std::string> errorLines;
};

// GoogleTest finds this overload by the argument's type and prints a failing case by its name.
void PrintTo(const HookCase& hookCase, std::ostream* out) {
    *out << hookCase.name;
}

class EngineFrameHookCaseTest : public EngineFrameHookTest, public testing::WithParamInterface<HookCase> {};

TEST_P(EngineFrameHookCaseTest, HooksChangedDuringAFrameTakeEffectAsTheyShould) {
    GetParam().arrange(*this);

    engine.RunFrame(kFrame);
    journal.push_back("-- next frame");
    engine.RunFrame(kFrame);

    EXPECT_THAT(journal, ElementsAreArray(GetParam().expectedOverTwoFrames));
    // Two frames ran, so one expected line means two errors. A case without expected lines also
    // proves that nothing was logged as an error.
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 2 * GetParam().errorLines.size());
    for (const std::string& line : GetParam().errorLines) {
        EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, line)) << line;
    }
}

const std::vector<HookCase> kHookCases{
    HookCase{"removing_a_later_hook_skips_it_at_once",
             [](EngineFrameHookTest& t) {
                 // The first hook needs the id of one that is added after it. Both sides share
                 // this number, which is filled in before a frame runs.
                 auto later = std::make_shared<engine::Engine::ListenerId>(0);
                 t.AddWriter("first", [&t, later] { t.engine.RemoveFrameHook(*later); });
                 *later = t.AddWriter("later");
             },
             {"first", "-- next frame", "first"},
             {}},
    HookCase{"a_hook_removing_itself_keeps_what_it_captured_until_its_call_ends",
             [](EngineFrameHookTest& t) {
                 auto self = std::make_shared<engine::Engine::ListenerId>(0);
                 *self = t.engine.AddFrameHook(kPhase, [&t, self] {
                     // The hook still uses its captured reference on the next line. The engine
                     // must therefore keep the function alive until the call returns, even though
                     // it is already removed.
                     t.engine.RemoveFrameHook(*self);
                     t.journal.push_back("once");
                 });
                 t.AddWriter("after");
             },
             {"once", "after", "-- next frame", "after"},
             {}},
    HookCase{"a_hook_added_during_a_frame_first_runs_the_next_frame",
             [](EngineFrameHookTest& t) {
                 t.AddWriter("first", [&t, hasAdded = false]() mutable {
                     // The flag lives in the hook and is false only on the first call. Without it,
                     // frame 2 would add another writer.
                     if (!std::exchange(hasAdded, true)) {
                         t.AddWriter("added");
                     }
                 });
             },
             {"first", "-- next frame", "first", "added"},
             {}},
    HookCase{"a_throwing_hook_is_logged_the_others_run_and_it_is_called_again",
             [](EngineFrameHookTest& t) {
                 // The writer notes its name before it throws, so "throwing" in both halves of the
                 // journal shows that the hook stays registered.
                 t.AddWriter("throwing", [] { throw std::runtime_error("cart derailed"); });
                 t.AddWriter("after");
             },
             {"throwing", "after", "-- next frame", "throwing", "after"},
             {"Engine => Exception in a listener: cart derailed"}}};

INSTANTIATE_TEST_SUITE_P(Cases, EngineFrameHookCaseTest, testing::ValuesIn(kHookCases),
                         [](const testing::TestParamInfo<HookCase>& info) { return std::string(info.param.name); });

}  // namespace
