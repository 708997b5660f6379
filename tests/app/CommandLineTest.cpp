#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/ExitCode.hpp"
#include "app/WallClockSetting.hpp"

namespace {

quarry::CommandLine::Result ParseArgs(std::vector<const char*> args) {
    args.insert(args.begin(), "quarry");
    return quarry::CommandLine::Parse(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(CommandLineTest, ReadsEveryOption) {
    const auto result = ParseArgs({"--headless", "--frames", "600", "--realtime", "--data-dir", "/tmp/q", "--seed",
                                   "42", "--wall-clock", "2026-01-02T03:04:05"});
    ASSERT_TRUE(result.options);
    EXPECT_TRUE(result.options->headless);
    EXPECT_EQ(result.options->frames, 600);
    EXPECT_TRUE(result.options->realtime);
    EXPECT_EQ(result.options->dataDir, "/tmp/q");
    EXPECT_EQ(result.options->seed, 42u);
    EXPECT_EQ(result.options->wallClock, "2026-01-02T03:04:05");
}

TEST(CommandLineTest, BadCommandLinesEndWithCodeTwo) {
    const std::array<std::vector<const char*>, 4> cases{{
        {"--frames", "-1"},
        {"--frames", "many"},
        {"--wall-clock", "tomorrow"},
        {"--no-such-flag"},
    }};
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0]);
        const auto result = ParseArgs(args);
        EXPECT_FALSE(result.options);
        EXPECT_EQ(result.exitCode, quarry::kExitBadCommandLine);
    }
}

TEST(CommandLineTest, VersionEndsWithCodeZero) {
    const auto result = ParseArgs({"--version"});
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, quarry::kExitOk);
}

TEST(WallClockSettingTest, ResolvesDatesAndOffsets) {
    const engine::LocalDateTime now{2026, 12, 31, 20, 0, 0};
    EXPECT_EQ(quarry::WallClockSetting::Resolve("+12h", now), (engine::LocalDateTime{2027, 1, 1, 8, 0, 0}));
    EXPECT_EQ(quarry::WallClockSetting::Resolve("-30m", now), (engine::LocalDateTime{2026, 12, 31, 19, 30, 0}));
    EXPECT_EQ(quarry::WallClockSetting::Resolve("2020-02-29T12:00:00", now),
              (engine::LocalDateTime{2020, 2, 29, 12, 0, 0}));
    for (const char* bad : {"12h", "+h", "+5w", "+1.5h", "2020-02-30T12:00:00", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(quarry::WallClockSetting::IsValid(bad));
    }
}
