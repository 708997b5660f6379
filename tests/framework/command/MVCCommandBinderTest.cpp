#include "framework/command/MVCCommandBinder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/TypeName.hpp"
#include "framework/FrameworkFixture.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "toolkit/ScopedConnection.hpp"
#include "toolkit/Signal.hpp"
#include "toolkit/SignalException.hpp"
#include "toolkit/ValueException.hpp"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace framework_test {
namespace {

using quarry::IMVCCommandBinder;
using quarry::MVCCommandBinding;

using TakesNumberAndName = Step<'P', int, std::string>;
using TakesNumberAndNameToo = Step<'R', int, std::string>;
using TakesNumber = Step<'D', int>;
using TakesRecord = Step<'Q', std::shared_ptr<IRecord>>;

class Signals final : public engine::Object {
public:
    toolkit::Signal<int> Ticked;
    toolkit::Signal<std::shared_ptr<IRecord>, int> Recorded;
    toolkit::Signal<std::string, std::string> Named;
    toolkit::Signal<> Pinged;
};

/// Writes the signal values it was injected with.
class InjectedWithSignalValues final : public quarry::MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override {
        MVCCommand::Inject(injector);
        injector.Get(journal);
        injector.Get(record);
        injector.Get(number);
    }
    void Execute() override {
        journal->lines.push_back("injected(" + std::string(record ? "record" : "null") + "," + std::to_string(number) +
                                 ") data=" + std::to_string(data()->size()));
    }

    std::shared_ptr<Journal> journal;
    std::shared_ptr<IRecord> record;
    int number = 0;
};

/// Holds its sequence until a scheduled action of the context's update provider completes two frames later.
class WaitTwoFrames final : public quarry::MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override {
        MVCCommand::Inject(injector);
        injector.Get(journal);
        injector.Get(updates);
    }
    void Execute() override {
        Retain();
        journal->Act(*this);
        updates->AddUpdateScheduledAction(2.5f * kFrame, {}, [self = engine::SharedFrom(this)] {
            self->journal->lines.push_back("waited");
            self->Release({7});
        });
    }

    std::shared_ptr<Journal> journal;
    std::shared_ptr<quarry::IUpdateProvider> updates;
};

/// Run directly; hands a callback that keeps it alive to the journal's owner.
class LeavesCallback final : public quarry::MVCCommand<int, std::string> {
public:
    void Inject(toolkit::Injector& injector) override {
        MVCCommand::Inject(injector);
        injector.Get(journal);
    }
    void Execute(int number, std::string name) override {
        journal->lines.push_back("ran(" + std::to_string(number) + "," + name + ")");
        Fail();
        journal->Act(*this);
        callback = [self = engine::SharedFrom(this)] { self->journal->lines.push_back("called back"); };
    }

    static std::function<void()> callback;
    std::shared_ptr<Journal> journal;
};
std::function<void()> LeavesCallback::callback;

/// Writes the number it was handed.
template <typename TNumber>
class TakesNumberAs final : public quarry::MVCCommand<TNumber> {
public:
    void Inject(toolkit::Injector& injector) override {
        quarry::MVCCommand<TNumber>::Inject(injector);
        injector.Get(journal);
    }
    void Execute(TNumber number) override {
        std::ostringstream line;
        line << "got " << number;
        journal->lines.push_back(line.str());
    }

    std::shared_ptr<Journal> journal;
};

class MVCCommandBinderTest : public FrameworkFixture {
protected:
    MVCCommandBinderTest() : game(MakeRoot("Game")->context()) {}

    IMVCCommandBinder& Commands() { return *game->commandBinder; }

    std::shared_ptr<quarry::MVCContext> game;
    std::shared_ptr<Signals> signals = std::make_shared<Signals>();
};

struct SequenceCase {
    const char* name;
    std::function<MVCCommandBinding&(MVCCommandBinding&)> bind;
    std::function<void(Journal&)> script;
    std::vector<std::string> expected;
    std::string errorLine;
};

TEST_F(MVCCommandBinderTest, SequencesFollowRetainReleaseFailAndJump) {
    const std::string noCommand =
        "MVCCommandBinder => There is no command in sequence -" + engine::TypeNameOf<Missing>();
    const std::string recursive =
        "MVCCommandBinder => Recursive Jump Detected! " + engine::TypeNameOf<B>() + " => " + engine::TypeNameOf<A>();
    const std::vector<SequenceCase> cases{
        {"commands run in binding order",
         [](MVCCommandBinding& b) -> MVCCommandBinding& { return b.To<A>().To<B>().To<C>().InSequence(); },
         [](Journal&) {},
         {"A()", "B()", "C()"},
         ""},
        {"released values reach the next command; one that releases nothing hands them on",
         [](MVCCommandBinding& b) -> MVCCommandBinding& {
             return b.To<A>().To<TakesNumberAndName>().To<TakesNumberAndNameToo>().InSequence();
         },
         [](Journal& j) { j.On<A>([](A& a) {
                              a.Release({1, "x"});
                          }); },
         {"A()", "P(1,x)", "R(1,x)"},
         ""},
        {"release then fail in one Execute: the rest runs and the fail changes nothing",
         [](MVCCommandBinding& b) -> MVCCommandBinding& {
             return b.To<A>().To<TakesNumberAndName>().To<C>().InSequence();
         },
         [](Journal& j) {
             j.On<A>([](A& a) {
                 a.Release({2, "y"});
                 a.Fail();
             });
         },
         {"A()", "P(2,y)", "C()"},
         ""},
        {"retain, fail and jump in one Execute: nothing more runs",
         [](MVCCommandBinding& b) -> MVCCommandBinding& { return b.To<A>().To<B>().To<C>().InSequence(); },
         [](Journal& j) {
             j.On<A>([](A& a) {
                 a.Retain();
                 a.Fail();
                 a.Jump<C>();
             });
         },
         {"A()"},
         ""},
        {"jump forward skips the commands between; the target gets the jump's values",
         [](MVCCommandBinding& b) -> MVCCommandBinding& { return b.To<A>().To<B>().To<TakesNumber>().InSequence(); },
         [](Journal& j) { j.On<A>([](A& a) { a.Jump<TakesNumber>({5}); }); },
         {"A()", "D(5)"},
         ""},
        {"jump to a type not in the binding: logged, and the sequence goes on",
         [](MVCCommandBinding& b) -> MVCCommandBinding& { return b.To<A>().To<B>().To<C>().InSequence(); },
         [](Journal& j) { j.On<A>([](A& a) { a.Jump<Missing>(); }); },
         {"A()", "B()", "C()"},
         noCommand},
        {"jump backwards: logged, and the sequence goes on",
         [](MVCCommandBinding& b) -> MVCCommandBinding& { return b.To<A>().To<B>().To<C>().InSequence(); },
         [](Journal& j) { j.On<B>([](B& b) { b.Jump<A>(); }); },
         {"A()", "B()", "C()"},
         recursive},
        {"jump back to a later command: logged",
         [](MVCCommandBinding& b) -> MVCCommandBinding& { return b.To<A>().To<B>().To<C>().InSequence(); },
         [](Journal& j) { j.On<A>([](A& a) { a.JumpBack<C>(); }); },
         {"A()", "B()", "C()"},
         "MVCCommandBinder => Recursive Jump Detected! " + engine::TypeNameOf<A>() + " => " + engine::TypeNameOf<C>()},
        {"a released value of a derived type reaches an interface parameter",
         [](MVCCommandBinding& b) -> MVCCommandBinding& { return b.To<A>().To<TakesRecord>().InSequence(); },
         [](Journal& j) { j.On<A>([](A& a) { a.Release({std::shared_ptr<Record>(std::make_shared<Record>())}); }); },
         {"A()", "Q(Record)"},
         ""},
        {"a parallel command that retains does not hold the others",
         [](MVCCommandBinding& b) -> MVCCommandBinding& { return b.To<A>().To<B>(); },
         [](Journal& j) { j.On<A>([](A& a) { a.Retain(); }); },
         {"A()", "B()"},
         ""},
        {"fail in a parallel binding changes nothing",
         [](MVCCommandBinding& b) -> MVCCommandBinding& { return b.To<A>().To<B>(); },
         [](Journal& j) { j.On<A>([](A& a) { a.Fail(); }); },
         {"A()", "B()"},
         ""},
        {"the same command type bound twice runs once",
         [](MVCCommandBinding& b) -> MVCCommandBinding& { return b.To<A>().To<A>().To<B>(); },
         [](Journal&) {},
         {"A()", "B()"},
         ""},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Commands().Unbind(signals->Ticked);
        journal = std::make_shared<Journal>();
        runtime.Get().SharedBinder()->Bind<Journal>().ToValue(journal);
        log.Clear();
        c.script(*journal);
        c.bind(Commands().Bind(signals->Ticked));
        signals->Ticked.Dispatch(3);
        EXPECT_THAT(journal->lines, ElementsAreArray(c.expected));
        if (!c.errorLine.empty()) {
            EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, c.errorLine)) << c.errorLine;
        }
    }
}

struct FaultCase {
    const char* name;
    std::function<void()> bind;
    /// What the command does before it throws.
    std::function<void(B&)> before;
    std::function<void()> run;
    std::vector<std::string> expected;
    std::vector<std::string> expectedWithoutFault;
};

TEST_F(MVCCommandBinderTest, CommandThatThrowsIsOneErrorLineAndEndsItsSequenceAsItsFailWould) {
    const auto bindSequence = [this] { Commands().Bind(signals->Ticked).To<A>().To<B>().To<C>().InSequence(); };
    const auto dispatch = [this] { signals->Ticked.Dispatch(1); };
    const auto nothing = [](B&) {};
    const std::vector<FaultCase> cases{
        {"in a sequence: the later commands never run",
         bindSequence,
         nothing,
         dispatch,
         {"A()", "B()"},
         {"A()", "B()", "C()"}},
        {"while it holds its sequence",
         bindSequence,
         [](B& b) { b.Retain(); },
         dispatch,
         {"A()", "B()"},
         {"A()", "B()", "C()"}},
        {"after its Release: the rest of the sequence has run",
         bindSequence,
         [](B& b) { b.Release(); },
         dispatch,
         {"A()", "B()", "C()"},
         {"A()", "B()", "C()"}},
        {"in a parallel binding: the others still run",
         [this] { Commands().Bind(signals->Ticked).To<A>().To<B>().To<C>(); },
         nothing,
         dispatch,
         {"A()", "B()", "C()"},
         {"A()", "B()", "C()"}},
        {"run directly", [] {}, nothing, [this] { Commands().RunCommand<B>(); }, {"B()"}, {"B()"}},
    };
    const std::string errorLine =
        "MVCCommandBinder => " + engine::TypeNameOf<B>() + " threw in Execute: cave-in; its sequence ends";
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        Commands().Unbind(signals->Ticked);
        journal = std::make_shared<Journal>();
        runtime.Get().SharedBinder()->Bind<Journal>().ToValue(journal);
        log.Clear();
        c.bind();
        std::weak_ptr<quarry::MVCCommandBody> faulty;
        journal->On<B>([&](B& b) {
            faulty = engine::SharedFrom(&b);
            c.before(b);
            throw std::runtime_error("cave-in");
        });
        c.run();
        EXPECT_THAT(TakeLines(), ElementsAreArray(c.expected));
        EXPECT_TRUE(faulty.expired()) << "the binder keeps no command that threw";
        EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, errorLine));

        journal->On<B>([](B&) {});
        c.run();
        EXPECT_THAT(TakeLines(), ElementsAreArray(c.expectedWithoutFault)) << "the binding still works";
    }
}

TEST_F(MVCCommandBinderTest, ErrorOfADispatchInsideExecuteIsTheFaultOfTheCommandThatDispatched) {
    Commands().Bind(signals->Recorded).To<C>();
    Commands().Bind(signals->Ticked).To<A>().To<B>().InSequence();
    journal->On<A>([this](A&) { signals->Recorded.Dispatch(nullptr, 1); });
    signals->Ticked.Dispatch(1);
    EXPECT_THAT(TakeLines(), ElementsAre("A()"));
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::TypeNameOf<A>() + " threw in Execute: MVCSignalCommandBinder => "));
}

TEST_F(MVCCommandBinderTest, NumbersHandedOnReachParametersThatHoldEveryValueOfTheirsOnly) {
    struct NumberCase {
        const char* name;
        std::function<void()> handOn;
        std::vector<std::string> expected;
        std::optional<toolkit::ValueExceptionType> refusal;
    };
    const auto releaseInto = [this](auto command, toolkit::Value number) {
        using Command = typename decltype(command)::element_type;
        Commands().Bind(signals->Ticked).To<A>().template To<Command>().InSequence();
        journal->On<A>([number](A& a) { a.Release({number}); });
        signals->Ticked.Dispatch(1);
    };
    constexpr auto narrowing = toolkit::ValueExceptionType::Narrowing;
    const std::vector<NumberCase> cases{
        {"a released int reaches a double",
         [&] { releaseInto(std::shared_ptr<TakesNumberAs<double>>(), 5); },
         {"A()", "got 5"},
         {}},
        {"a jump's int reaches a double",
         [this] {
             Commands().Bind(signals->Ticked).To<A>().To<B>().To<TakesNumberAs<double>>().InSequence();
             journal->On<A>([](A& a) { a.Jump<TakesNumberAs<double>>({5}); });
             signals->Ticked.Dispatch(1);
         },
         {"A()", "got 5"},
         {}},
        {"a run command's int reaches a double",
         [this] { Commands().RunCommand<TakesNumberAs<double>>(5); },
         {"got 5"},
         {}},
        {"a released double never reaches a float",
         [&] { releaseInto(std::shared_ptr<TakesNumberAs<float>>(), 2.5); },
         {"A()"},
         narrowing},
        {"a released int64 never reaches an int32",
         [&] { releaseInto(std::shared_ptr<TakesNumberAs<std::int32_t>>(), std::int64_t{5}); },
         {"A()"},
         narrowing},
        {"a run command's double never reaches a float",
         [this] { Commands().RunCommand<TakesNumberAs<float>>(2.5); },
         {},
         narrowing},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        Commands().Unbind(signals->Ticked);
        journal = std::make_shared<Journal>();
        runtime.Get().SharedBinder()->Bind<Journal>().ToValue(journal);
        try {
            c.handOn();
            EXPECT_FALSE(c.refusal) << "a number that could lose its value was handed on";
        } catch (const toolkit::ValueException& error) {
            EXPECT_EQ(c.refusal, error.Type()) << error.what();
        }
        EXPECT_THAT(journal->lines, ElementsAreArray(c.expected));
    }
}

TEST_F(MVCCommandBinderTest, RetainedCommandHoldsItsSequenceAcrossFramesAndIsFreedAfterItsRelease) {
    Commands().Bind(signals->Ticked).To<WaitTwoFrames>().To<TakesNumber>().InSequence();
    std::weak_ptr<quarry::MVCCommandBody> waiting;
    journal->On<WaitTwoFrames>([&](WaitTwoFrames& command) { waiting = engine::SharedFrom(&command); });
    signals->Ticked.Dispatch(1);
    engine.RunFrame(kFrame);
    EXPECT_THAT(journal->lines, IsEmpty());
    EXPECT_FALSE(waiting.expired());
    for (int frame = 0; frame < 3; ++frame) {
        engine.RunFrame(kFrame);
    }
    EXPECT_THAT(journal->lines, ElementsAre("waited", "D(7)"));
    engine.RunFrame(kFrame);
    EXPECT_TRUE(waiting.expired());
}

TEST_F(MVCCommandBinderTest, RetainedThenFailedLaterEndsTheSequence) {
    struct FailCase {
        const char* name;
        std::function<void(Journal&)> script;
        std::function<void(MVCCommandBinding&)> bind;
    };
    const auto holdAndKeep = [](auto& command) {
        command.Retain();
        command.journal->kept.push_back(engine::SharedFrom(&command));
    };
    const std::vector<FailCase> cases{
        {"a command without parameters", [&](Journal& j) { j.On<A>(holdAndKeep); },
         [](MVCCommandBinding& b) { b.To<A>().To<B>().To<C>().InSequence(); }},
        {"a command with parameters",
         [&](Journal& j) {
             j.On<A>([](A& a) { a.Release({4}); });
             j.On<TakesNumber>(holdAndKeep);
         },
         [](MVCCommandBinding& b) { b.To<A>().To<TakesNumber>().To<B>().To<C>().InSequence(); }},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.name);
        Commands().Unbind(signals->Ticked);
        journal = std::make_shared<Journal>();
        runtime.Get().SharedBinder()->Bind<Journal>().ToValue(journal);
        c.script(*journal);
        c.bind(Commands().Bind(signals->Ticked));
        signals->Ticked.Dispatch(1);
        engine.RunFrame(kFrame);
        journal->kept.back()->Fail();
        journal->kept.back()->Release({});
        EXPECT_THAT(journal->lines, testing::Not(testing::Contains("B()")));
        EXPECT_THAT(journal->lines, testing::Not(testing::Contains("C()")));
        journal->kept.clear();
    }
}

TEST_F(MVCCommandBinderTest, RunsOfOneBindingContinueIndependently) {
    journal->On<A>([](A& a) {
        a.Retain();
        a.journal->kept.push_back(engine::SharedFrom(&a));
    });
    Commands().Bind(signals->Ticked).To<A>().To<TakesNumber>().InSequence();
    signals->Ticked.Dispatch(1);
    signals->Ticked.Dispatch(2);
    journal->kept[1]->Release({20});
    journal->kept[0]->Release({10});
    EXPECT_THAT(TakeLines(), ElementsAre("A()", "A()", "D(20)", "D(10)"));
}

TEST_F(MVCCommandBinderTest, StopOnTheSignalEndsEveryRunningSequenceOfItsBinding) {
    journal->On<A>([](A& a) {
        a.Retain();
        a.journal->kept.push_back(engine::SharedFrom(&a));
    });
    Commands().Bind(signals->Ticked).To<A>().To<B>().InSequence();
    signals->Ticked.Dispatch(1);
    signals->Ticked.Dispatch(2);
    Commands().Stop(signals->Ticked);
    for (const auto& command : journal->kept) {
        command->Release({});
    }
    EXPECT_THAT(TakeLines(), ElementsAre("A()", "A()"));
}

TEST_F(MVCCommandBinderTest, FirstCommandWithParametersFailsWhileAnEmptyReleaseIsStillAValueList) {
    Commands().Bind(signals->Ticked).To<TakesNumber>().InSequence();
    try {
        signals->Ticked.Dispatch(1);
        FAIL() << "a first command with parameters must fail";
    } catch (const toolkit::ValueException& error) {
        EXPECT_EQ(error.Type(), toolkit::ValueExceptionType::TypeMismatch);
        EXPECT_EQ(std::string(error.what()),
                  engine::TypeNameOf<TakesNumber>() + " => Execute takes 1 values and was given no values");
    }
    Commands().Unbind(signals->Ticked);
    journal->On<A>([](A& a) { a.Release(); });
    Commands().Bind(signals->Ticked).To<A>().To<TakesNumber>().InSequence();
    try {
        signals->Ticked.Dispatch(1);
        FAIL() << "an empty list does not fit one parameter";
    } catch (const toolkit::ValueException& error) {
        EXPECT_EQ(std::string(error.what()),
                  engine::TypeNameOf<TakesNumber>() + " => Execute takes 1 values and was given 0 values");
    }
}

TEST_F(MVCCommandBinderTest, EveryCommandOfADispatchIsInjectedWithTheSignalValues) {
    Commands().Bind(signals->Recorded).To<A>().To<InjectedWithSignalValues>().InSequence();
    journal->On<A>([](A& a) { a.Jump<InjectedWithSignalValues>({1}); });
    signals->Recorded.Dispatch(std::make_shared<Record>(), 9);
    EXPECT_THAT(TakeLines(), ElementsAre("A()", "injected(record,9) data=2"));
    // The values were offered, never bound.
    EXPECT_FALSE(game->injectionBinder->HasBinding<int>());
}

TEST_F(MVCCommandBinderTest, SignalValueErrorsCarryTheirTypeCodeAndRunNoCommand) {
    Commands().Bind(signals->Recorded).To<A>().To<B>();
    Commands().Bind(signals->Named).To<A>();
    Commands().Bind(signals->Ticked).To<A>();
    // A signal tells its argument types from its first dispatch on.
    signals->Ticked.Dispatch(1);
    static_cast<void>(TakeLines());
    struct ErrorCase {
        const char* name;
        std::function<void()> dispatch;
        toolkit::SignalExceptionType expected;
    };
    const std::vector<ErrorCase> cases{
        {"a null value", [&] { signals->Recorded.Dispatch(nullptr, 1); }, toolkit::SignalExceptionType::NullValue},
        {"one argument type twice", [&] { signals->Named.Dispatch("a", "b"); },
         toolkit::SignalExceptionType::TypeMappedTwice},
        {"no value of the argument type", [&] { Commands().ReactTo(signals->Ticked, {toolkit::Value(1.5)}); },
         toolkit::SignalExceptionType::NoUnusedValue},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.dispatch();
            ADD_FAILURE() << "expected a signal error";
        } catch (const toolkit::SignalException& error) {
            EXPECT_EQ(error.Type(), c.expected);
            EXPECT_EQ(error.TypeCode(), static_cast<int>(c.expected));
            EXPECT_THAT(std::string(error.what()), testing::HasSubstr(engine::TypeNameOf<A>()));
        }
        EXPECT_THAT(TakeLines(), IsEmpty());
    }
}

TEST_F(MVCCommandBinderTest, RebindingInsideARunningSequenceChangesTheNextDispatchOnly) {
    const auto ui = MakeRoot("UI")->context();
    journal->On<A>([this](A&) {
        Commands().Unbind(signals->Ticked);
        Commands().Bind(signals->Ticked).To<Missing>();
    });
    Commands().Bind(signals->Ticked).To<A>().To<B>().InSequence();
    ui->commandBinder->Bind(signals->Ticked).To<C>();
    signals->Ticked.Dispatch(1);
    EXPECT_THAT(TakeLines(), ElementsAre("A()", "B()", "C()"));
    signals->Ticked.Dispatch(1);
    EXPECT_THAT(TakeLines(), ElementsAre("C()", "M()"));
}

TEST_F(MVCCommandBinderTest, DirectListenersRunFirstThenContextsInTheOrderTheyBound) {
    const auto ui = MakeRoot("UI")->context();
    ui->commandBinder->Bind(signals->Ticked).To<B>();
    Commands().Bind(signals->Ticked).To<A>();
    const toolkit::ScopedConnection listener =
        signals->Ticked.AddListener([this](int) { journal->lines.push_back("listener"); });
    signals->Ticked.Dispatch(1);
    EXPECT_THAT(TakeLines(), ElementsAre("listener", "B()", "A()"));
}

TEST_F(MVCCommandBinderTest, OnceBindingIsGoneAfterItsFirstRun) {
    Commands().Bind(signals->Ticked).To<A>().To<B>().InSequence().Once();
    signals->Ticked.Dispatch(1);
    signals->Ticked.Dispatch(1);
    EXPECT_THAT(TakeLines(), ElementsAre("A()", "B()"));
    EXPECT_EQ(Commands().GetBinding(signals->Ticked), nullptr);
}

TEST_F(MVCCommandBinderTest, BoundSignalWithoutCommandTypesHasNoListener) {
    MVCCommandBinding& binding = Commands().Bind(signals->Pinged);
    signals->Pinged.Dispatch();
    binding.To<A>();
    signals->Pinged.Dispatch();
    EXPECT_THAT(TakeLines(), ElementsAre("A()"));
}

TEST_F(MVCCommandBinderTest, RunCommandPassesValuesInOrderAndKeepsNothing) {
    std::weak_ptr<quarry::MVCCommandBody> ran;
    journal->On<LeavesCallback>([&](LeavesCallback& command) { ran = engine::SharedFrom(&command); });
    Commands().RunCommand<LeavesCallback>(4, std::string("four"));
    EXPECT_FALSE(ran.expired()) << "the callback keeps it alive";
    LeavesCallback::callback();
    LeavesCallback::callback = nullptr;
    EXPECT_TRUE(ran.expired());
    EXPECT_THAT(TakeLines(), ElementsAre("ran(4,four)", "called back"));
}

TEST_F(MVCCommandBinderTest, TypedBindUsesTheSignalInstanceOfTheInjectionBinder) {
    Commands().Bind<toolkit::Signal<int>>().To<A>();
    game->injectionBinder->GetInstance<toolkit::Signal<int>>()->Dispatch(1);
    EXPECT_THAT(TakeLines(), ElementsAre("A()"));
    Commands().Unbind<toolkit::Signal<int>>();
    game->injectionBinder->GetInstance<toolkit::Signal<int>>()->Dispatch(1);
    EXPECT_THAT(TakeLines(), IsEmpty());
}

}  // namespace
}  // namespace framework_test
