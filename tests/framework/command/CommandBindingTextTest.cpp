#include "framework/command/CommandBindingText.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/FrameworkFixture.hpp"
#include "framework/command/CommandBindingRegistry.hpp"
#include "toolkit/Signal.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using framework_test::A;
using framework_test::B;
using framework_test::C;

class CommandBindingTextTest : public framework_test::FrameworkFixture {
protected:
    CommandBindingTextTest() {
        registry.RegisterCommand<A>("DigCommand");
        registry.RegisterCommand<B>("HaulCommand");
        registry.RegisterKey("MineSignals.Dig", dig);
        registry.RegisterKey("MineSignals.Rest", rest);
    }

    std::size_t Bind(const std::string& text) {
        return quarry::CommandBindingText::Bind(*root->context()->commandBinder, text, registry);
    }
    quarry::IMVCCommandBinder& Binder() { return *root->context()->commandBinder; }

    std::shared_ptr<framework_test::TestRoot> root = MakeRoot("GameRoot");
    quarry::CommandBindingRegistry registry;
    toolkit::Signal<> dig;
    toolkit::Signal<> rest;
};

TEST_F(CommandBindingTextTest, RegisteredCommandsBoundByNameRunOnTheirSignal) {
    EXPECT_EQ(Bind(R"([{"Bind": ["MineSignals.Dig", "MineSignals.Rest"], "To": ["DigCommand", "HaulCommand"],
                        "Options": ["InSequence", "Pooled"]}])"),
              2u);

    dig.Dispatch();
    rest.Dispatch();

    EXPECT_THAT(TakeLines(), ElementsAre("A()", "B()", "A()", "B()"));
    EXPECT_TRUE(Binder().GetBinding(dig)->IsSequence());
}

TEST_F(CommandBindingTextTest, AnOnceBindingRunsOnce) {
    Bind(R"([{"Bind": "MineSignals.Dig", "To": ["DigCommand"], "Options": ["Once"]}])");

    dig.Dispatch();
    dig.Dispatch();

    EXPECT_THAT(TakeLines(), ElementsAre("A()"));
}

struct FaultCase {
    const char* name;
    const char* text;
    const char* line;
};

TEST_F(CommandBindingTextTest, AnEntryWithANameNobodyRegisteredBindsNothingWithOneErrorLine) {
    const FaultCase cases[] = {
        {"unknown command", R"([{"Bind": "MineSignals.Dig", "To": ["DigCommand", "std::system"]}])",
         "CommandBindingText => Entry 0 binds nothing: no command is registered under the name \"std::system\""},
        {"unknown key", R"([{"Bind": "MineSignals.Explode", "To": ["DigCommand"]}])",
         "CommandBindingText => Entry 0 binds nothing: no signal is registered under the key \"MineSignals.Explode\""},
        {"unknown option", R"([{"Bind": "MineSignals.Dig", "To": ["DigCommand"], "Options": ["Twice"]}])",
         "CommandBindingText => Entry 0 binds nothing: the option \"Twice\" is none of InSequence, InParallel, Once, "
         "Pooled"},
        {"no commands", R"([{"Bind": "MineSignals.Dig"}])",
         "CommandBindingText => Entry 0 binds nothing: an entry needs \"Bind\" and \"To\" as texts, and \"Options\" as "
         "texts if given"},
        {"not a list", R"({"Bind": "MineSignals.Dig", "To": ["DigCommand"]})",
         "CommandBindingText => The bindings are no JSON list of entries; nothing is bound"},
    };
    for (const FaultCase& row : cases) {
        SCOPED_TRACE(row.name);
        log.Clear();

        EXPECT_EQ(Bind(row.text), 0u);
        dig.Dispatch();

        EXPECT_EQ(Binder().GetBinding(dig), nullptr);
        EXPECT_THAT(TakeLines(), IsEmpty());
        EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, row.line));
    }
}

TEST_F(CommandBindingTextTest, AFaultyEntryLeavesTheOthersBound) {
    EXPECT_EQ(
        Bind(
            R"([{"Bind": "MineSignals.Dig", "To": ["Nothing"]}, {"Bind": "MineSignals.Rest", "To": ["HaulCommand"]}])"),
        1u);

    rest.Dispatch();

    EXPECT_THAT(TakeLines(), ElementsAre("B()"));
}

TEST_F(CommandBindingTextTest, ANamedBindingIsRemovedOnlyByItsName) {
    Bind(R"([{"Bind": "MineSignals.Dig", "To": ["DigCommand"], "Name": "tutorial"}])");

    Binder().Unbind(dig, "normal");
    dig.Dispatch();
    Binder().Unbind(dig, "tutorial");
    dig.Dispatch();

    EXPECT_THAT(TakeLines(), ElementsAre("A()"));
    EXPECT_EQ(Binder().GetBinding(dig), nullptr);
}

TEST_F(CommandBindingTextTest, TheNamedUnbindOfAnUnnamedBindingTakesTheNoneName) {
    Binder().Bind(dig).To<C>();

    Binder().Unbind(dig, "tutorial");
    EXPECT_NE(Binder().GetBinding(dig), nullptr);
    Binder().Unbind(dig, toolkit::BindingName());

    EXPECT_EQ(Binder().GetBinding(dig), nullptr);
}

TEST_F(CommandBindingTextTest, ANameIsRegisteredOnce) {
    registry.RegisterCommand<C>("DigCommand");
    Bind(R"([{"Bind": "MineSignals.Dig", "To": ["DigCommand"]}])");

    dig.Dispatch();

    EXPECT_THAT(TakeLines(), ElementsAre("A()"));
    EXPECT_EQ(log.CountOf(engine::LogLevel::Warning), 1u);
}

}  // namespace
