/*
 * Runs a DebugConsole over two containers of named options and checks listing, running by name, a
 * throwing option and an unknown name. The fixture adds the containers First and Second, which
 * share the name Go, and the options report each run into one list. The tests compare that list
 * and the captured log with what the console returned.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/debug/DebugConsole.hpp"
#include "engine/debug/IDebugOptionContainer.hpp"
#include "engine/log/CaptureLogSink.hpp"

namespace {

/// Options that write their own name into a shared list; one of them throws.
class Options final : public engine::IDebugOptionContainer {
public:
    Options(std::string category, std::vector<std::string> names, std::vector<std::string>& ran)
        : category(std::move(category)), names(std::move(names)), ran(ran) {}

    std::vector<engine::DebugOption> DebugOptions() override {
        std::vector<engine::DebugOption> options;
        for (const std::string& name : names) {
            // The name is captured by copy, but the container by a bare this, so the function may
            // only be called while this container lives. The test keeps no pointer of its own to
            // it.
            options.push_back({category, name, [this, name] {
                                   ran.push_back(category + "/" + name);
                                   // The run is noted before the throw, so a broken option leaves
                                   // its entry too.
                                   if (name == "Throw") {
                                       throw std::runtime_error("broken option");
                                   }
                               }});
        }
        return options;
    }

private:
    std::string category;
    std::vector<std::string> names;
    std::vector<std::string>& ran;
};

class DebugConsoleTest : public testing::Test {
protected:
    DebugConsoleTest() {
        console.AddOptionContainer(std::make_shared<Options>("First", std::vector<std::string>{"Go", "Throw"}, ran));
        console.AddOptionContainer(std::make_shared<Options>("Second", std::vector<std::string>{"Go", "Stop"}, ran));
    }

    engine::CaptureLogSink log;
    // Declared before the console and so destroyed after it, which keeps the options' reference to
    // it valid for the console's whole life.
    std::vector<std::string> ran;
    engine::DebugConsole console{true};
};

}  // namespace

TEST_F(DebugConsoleTest, ListsEveryOptionContainersInTheOrderAdded) {
    std::vector<std::string> listed;
    for (const engine::DebugConsole::Entry& entry : console.Options()) {
        listed.push_back(entry.category + "/" + entry.name);
    }

    EXPECT_EQ(listed, (std::vector<std::string>{"First/Go", "First/Throw", "Second/Go", "Second/Stop"}));
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Info, "DebugConsole => option Stop (Second)"));
}

TEST_F(DebugConsoleTest, RunsTheFirstOptionOfTheName) {
    // Both containers have a Go. First was added first, so Second/Go must not appear in the list
    // below.
    EXPECT_TRUE(console.Run("Go"));
    EXPECT_TRUE(console.Run("Stop"));

    EXPECT_EQ(ran, (std::vector<std::string>{"First/Go", "Second/Stop"}));
}

TEST_F(DebugConsoleTest, ThrowingOptionIsOneErrorLine) {
    EXPECT_TRUE(console.Run("Throw"));

    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(console.Run("Go")) << "the console goes on";
}

TEST_F(DebugConsoleTest, UnknownNameRunsNothingAfterOneWarning) {
    // Differs from the existing Go in case alone, so names must match exactly.
    EXPECT_FALSE(console.Run("go"));

    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(log.CountOf(engine::LogLevel::Warning), 1u);
}
