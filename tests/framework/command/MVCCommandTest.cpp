/*
 * Tests the command base class on its own: its fresh state, the retain flag, the parameter types
 * it reports, and how a value list reaches Execute. Two small commands, one without parameters and
 * one taking an interface pointer and an int, record what Execute received. Most tests call the
 * command or MVCCommandUtils directly; the last one has an injection binder create a command and
 * then checks that Restore takes the injected binder away.
 */
#include "framework/command/MVCCommand.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/TypeName.hpp"
#include "framework/command/IMVCCommandBinder.hpp"
#include "framework/command/MVCCommandUtils.hpp"
#include "framework/command/SequenceData.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/TypeKey.hpp"
#include "toolkit/ValueException.hpp"

namespace {

// An interface with a separate implementation, so that a value stored as a Record has to be handed
// to a parameter of type IRecord.
class IRecord : public virtual engine::Object {};
class Record final : public IRecord {};

class NoParameters final : public quarry::MVCCommand<> {
public:
    void Execute() override { ++runs; }
    void JumpAhead() { Jump<NoParameters>({1}); }
    int runs = 0;
};

class TwoParameters final : public quarry::MVCCommand<std::shared_ptr<IRecord>, int> {
public:
    void Execute(std::shared_ptr<IRecord> record, int number) override {
        given = record;
        count = number;
    }
    std::shared_ptr<IRecord> given;
    int count = 0;
};

// Gives the values the shared, read-only form that ExecuteCommand takes. A command called without
// any list gets nullptr instead of a result from here.
quarry::SequenceData ListOf(std::vector<toolkit::Value> values) {
    return std::make_shared<const std::vector<toolkit::Value>>(std::move(values));
}

// A template, because the two commands derive from different instantiations of MVCCommand. data()
// has to be null at the start.
template <typename TCommand>
void ExpectFreshState(const TCommand& command) {
    EXPECT_FALSE(command.retain());
    EXPECT_FALSE(command.cancelled());
    EXPECT_TRUE(command.IsClean());
    EXPECT_EQ(command.data(), nullptr);
}

TEST(MVCCommandTest, NewCommandOfEveryFormStartsClean) {
    ExpectFreshState(NoParameters());
    ExpectFreshState(TwoParameters());
}

TEST(MVCCommandTest, RetainIsSetByRetainAndClearedByReleaseAndJump) {
    struct Case {
        const char* name;
        std::function<void(NoParameters&)> clear;
    };
    const std::vector<Case> cases{
        {"Release", [](NoParameters& c) { c.Release(); }},
        {"Jump", [](NoParameters& c) { c.JumpAhead(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto command = std::make_shared<NoParameters>();
        command->Retain();
        EXPECT_TRUE(command->retain());
        // Outside any binder: no effect beyond the flag.
        c.clear(*command);
        // Fail is called after the clearing step to show that, without a binder, it neither sets
        // the retain flag again nor runs Execute.
        command->Fail();
        EXPECT_FALSE(command->retain());
        EXPECT_EQ(command->runs, 0);
    }
}

TEST(MVCCommandTest, GenericArgumentsAreTheExecuteParameterTypesInOrder) {
    const TwoParameters two;
    ASSERT_EQ(two.GetGenericArguments().size(), 2u);
    // The parameter is a shared_ptr, but its key is that of IRecord itself; int is reported as
    // int.
    EXPECT_EQ(two.GetGenericArguments()[0].key, toolkit::TypeKey::Of<IRecord>());
    EXPECT_EQ(two.GetGenericArguments()[1].key, toolkit::TypeKey::Of<int>());
    EXPECT_TRUE(NoParameters().GetGenericArguments().empty());
}

TEST(MVCCommandTest, ExecuteCommandHandsValuesByPositionWithDerivedToInterface) {
    TwoParameters two;
    const auto record = std::make_shared<Record>();
    quarry::MVCCommandUtils::ExecuteCommand(two, ListOf({record, 3}));
    EXPECT_EQ(two.given, record);
    EXPECT_EQ(two.count, 3);

    NoParameters none;
    // Surplus values are ignored, and a null list is fine for a command that takes nothing, so
    // both calls run Execute and runs ends at 2.
    quarry::MVCCommandUtils::ExecuteCommand(none, ListOf({1, 2}));
    quarry::MVCCommandUtils::ExecuteCommand(none, nullptr);
    EXPECT_EQ(none.runs, 2);
}

TEST(MVCCommandTest, ValuesThatDoNotFitTheParametersThrowATypedError) {
    struct Case {
        const char* name;
        quarry::SequenceData values;
        std::string message;
    };
    const std::string command = engine::TypeNameOf<TwoParameters>();
    // Too few values are reported by the command with both counts. A value of the wrong type is
    // reported by the value, naming the held and the wanted type: the string "3" is not parsed
    // into an int.
    const std::vector<Case> cases{
        {"no values", nullptr, command + " => Execute takes 2 values and was given no values"},
        {"too few", ListOf({std::make_shared<Record>()}),
         command + " => Execute takes 2 values and was given 1 values"},
        {"wrong type", ListOf({std::make_shared<Record>(), std::string("3")}),
         "Value => holds " + engine::TypeNameOf<std::string>() + ", not " + engine::TypeNameOf<int>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoParameters two;
        try {
            quarry::MVCCommandUtils::ExecuteCommand(two, c.values);
            ADD_FAILURE() << "expected a value error";
        } catch (const toolkit::ValueException& error) {
            EXPECT_EQ(error.Type(), toolkit::ValueExceptionType::TypeMismatch);
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(MVCCommandTest, RestoreTakesAwayTheInjectedMembers) {
    auto binder = std::make_shared<toolkit::InjectionBinder>();
    binder->Bind<toolkit::InjectionBinder>().ToValue(binder);
    binder->Bind<quarry::IMVCCommandBinder>().ToValue(nullptr);
    struct Probe final : quarry::MVCCommand<int> {
        void Execute(int /*number*/) override {}
        [[nodiscard]] bool HasBinder() const { return _injectionBinder != nullptr; }
    };
    const auto probe = binder->Instantiate<Probe>();
    EXPECT_TRUE(probe->HasBinder());
    // Made unclean first, so that the later IsClean check can only pass through Restore.
    probe->SetIsClean(false);
    probe->Restore();
    EXPECT_FALSE(probe->HasBinder());
    EXPECT_TRUE(probe->IsClean());
    // Removes the binder's binding to itself, so that it does not stay alive through its own
    // shared pointer.
    binder->Unbind<toolkit::InjectionBinder>();
}

}  // namespace
