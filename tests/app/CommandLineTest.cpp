/*
 * Checks how command-line arguments become launch options or an exit code, and how a wall-clock
 * setting is resolved against a given time. Arguments go through ParseArgs, and a refused line
 * yields no options, a code and a message on stderr. ErrorOutput redirects that stream, so it has
 * to be constructed before the parse whose message is wanted. The wall-clock tests pass in their
 * own "now", so they do not depend on the machine's clock.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/ExitCode.hpp"
#include "app/WallClockSetting.hpp"

namespace {

// Puts the program name in front, as argv has it. The list is taken by value so that the insertion
// leaves the caller's arguments alone; it has no closing null pointer, so the count marks its end.
quarry::CommandLine::Result ParseArgs(std::vector<const char*> args) {
    args.insert(args.begin(), "quarry");
    return quarry::CommandLine::Parse(static_cast<int>(args.size()), args.data());
}

/// What the command line prints on stderr while it lives.
class ErrorOutput {
public:
    // Swapping the buffer returns the old one, which is kept for the destructor. The member text
    // is declared before previous and so already exists when its buffer is handed over.
    ErrorOutput() : previous(std::cerr.rdbuf(text.rdbuf())) {}
    // The old buffer goes back before text is destroyed; otherwise std::cerr would be left writing
    // to a dead buffer.
    ~ErrorOutput() { std::cerr.rdbuf(previous); }
    // A copy would restore the stream a second time, so copying is ruled out.
    ErrorOutput(const ErrorOutput&) = delete;
    ErrorOutput& operator=(const ErrorOutput&) = delete;

    // If nothing ended a line, find returns npos and substr gives the whole text.
    [[nodiscard]] std::string FirstLine() const { return text.str().substr(0, text.str().find('\n')); }

private:
    std::ostringstream text;
    std::streambuf* previous;
};

}  // namespace

TEST(CommandLineTest, ReadsEveryOption) {
    const auto result =
        ParseArgs({"--headless", "--frames",        "600",          "--realtime",       "--data-dir",
                   "/tmp/q",     "--seed",          "42",           "--wall-clock",     "2026-01-02T03:04:05",
                   "--window",   "600x800",         "--screenshot", "shot.png",         "--screenshot-at",
                   "3",          "--screenshot-at", "L+120",        "--analytics-file", "events.jsonl"});
    ASSERT_TRUE(result.options);
    EXPECT_TRUE(result.options->headless);
    EXPECT_EQ(result.options->frames, quarry::FrameReference::Absolute(600));
    EXPECT_TRUE(result.options->realtime);
    EXPECT_EQ(result.options->dataDir, "/tmp/q");
    EXPECT_EQ(result.options->seed, 42u);
    EXPECT_EQ(result.options->wallClock, "2026-01-02T03:04:05");
    EXPECT_EQ(result.options->windowSize, (engine::PixelSize{600, 800}));
    EXPECT_EQ(result.options->screenshot, "shot.png");
    // A repeated --screenshot-at adds to the list in the order given. A plain number is an
    // absolute frame, while L+120 counts from the start of the first level.
    EXPECT_EQ(result.options->screenshotAt,
              (std::vector<quarry::FrameReference>{quarry::FrameReference::Absolute(3),
                                                   quarry::FrameReference::FromLevelStart(120)}));
    EXPECT_EQ(result.options->analyticsFile, "events.jsonl");
}

TEST(CommandLineTest, GridOverlayIsOffUnlessAsked) {
    EXPECT_FALSE(ParseArgs({}).options->gridOverlay);
    EXPECT_TRUE(ParseArgs({"--grid-overlay"}).options->gridOverlay);
}

TEST(CommandLineTest, NumbersAtTheEdgesOfTheirRangesAreTaken) {
    EXPECT_EQ(ParseArgs({"--frames", "1"}).options->frames, quarry::FrameReference::Absolute(1));
    // This is the largest signed 64-bit value; one more is refused in the test of numbers out of
    // range.
    EXPECT_EQ(ParseArgs({"--frames", "9223372036854775807"}).options->frames,
              quarry::FrameReference::Absolute(INT64_MAX));
    // Zero is allowed after L+, where it means the starting frame itself, although an absolute
    // frame starts from 1.
    EXPECT_EQ(ParseArgs({"--frames", "L+0"}).options->frames, quarry::FrameReference::FromLevelStart(0));
    EXPECT_EQ(ParseArgs({"--dump-state-at", "L+30", "--dump-state-at", "120"}).options->dumpStateAt,
              (std::vector{quarry::FrameReference::FromLevelStart(30), quarry::FrameReference::Absolute(120)}));
    EXPECT_EQ(ParseArgs({"--seed", "0"}).options->seed, 0u);
    EXPECT_EQ(ParseArgs({"--seed", "18446744073709551615"}).options->seed, UINT64_MAX);
    // The setting is checked while parsing but kept as text. The limit of 100 years is 36525 days,
    // that is 100 times 365.25.
    EXPECT_EQ(ParseArgs({"--wall-clock", "+36525d"}).options->wallClock, "+36525d");
    EXPECT_EQ(ParseArgs({"--wall-clock", "-36525d"}).options->wallClock, "-36525d");
    EXPECT_EQ(ParseArgs({"--wall-clock", "0001-01-01T00:00:00"}).options->wallClock, "0001-01-01T00:00:00");
    EXPECT_FALSE(ParseArgs({}).options->frames);
    EXPECT_FALSE(ParseArgs({}).options->seed);
    EXPECT_EQ(ParseArgs({"--window", "1x16384"}).options->windowSize, (engine::PixelSize{1, 16384}));
    EXPECT_FALSE(ParseArgs({}).options->windowSize);
}

TEST(CommandLineTest, NumbersOutOfRangeAreRefusedWithCodeTwoAndSayWhatWasExpected) {
    struct Case {
        std::vector<const char*> args;
        std::string message;
    };
    // The expected messages are written out in full, so a change to an option's wording or range
    // has to be made here too. Each case appends its refused text in quotes.
    const std::string frames =
        "--frames: expected a frame: a whole number from 1, or L+N counted from the frame the first level started "
        "in, got ";
    const std::string dumpStateAt =
        "--dump-state-at: expected a frame: a whole number from 1, or L+N counted from the frame the first level "
        "started in, got ";
    const std::string seed = "--seed: expected a whole number from 0 to 18446744073709551615, got ";
    const std::string window =
        "--window: expected WIDTHxHEIGHT in pixels, each a whole number from 1 to 16384, such as 540x960, got ";
    const std::string screenshotAt =
        "--screenshot-at: expected a frame: a whole number from 1, or L+N counted from the frame the first level "
        "started in, got ";
    const std::string wallClock =
        "--wall-clock: expected a local time YYYY-MM-DDThh:mm:ss from the year 1 on, or an offset from now of at most "
        "100 years such as +12h, -30m or +2d, got ";
    // Many cases sit one step outside a limit, such as 9223372036854775808, +36526d or 540x16385.
    // Others have a valid start and a bad rest, such as "12 " or 540x960x2, so reading just the
    // leading number would not be enough.
    const std::vector<Case> cases{
        {{"--frames", "abc"}, frames + R"("abc")"},
        {{"--frames", "-1"}, frames + R"("-1")"},
        {{"--frames", "0"}, frames + R"("0")"},
        {{"--frames", "9223372036854775808"}, frames + R"("9223372036854775808")"},
        {{"--frames", "100000000000000000000"}, frames + R"("100000000000000000000")"},
        {{"--frames", "12 "}, frames + R"("12 ")"},
        {{"--frames", "L-5"}, frames + R"("L-5")"},
        {{"--dump-state-at", "L-5"}, dumpStateAt + R"("L-5")"},
        {{"--dump-state-at", "0"}, dumpStateAt + R"("0")"},
        {{"--seed", "-1"}, seed + R"("-1")"},
        {{"--seed", "18446744073709551616"}, seed + R"("18446744073709551616")"},
        {{"--wall-clock", "+3153600000d"}, wallClock + R"("+3153600000d")"},
        {{"--wall-clock", "+36526d"}, wallClock + R"("+36526d")"},
        {{"--wall-clock", "-3153600000d"}, wallClock + R"("-3153600000d")"},
        {{"--wall-clock", "0000-12-31T23:59:59"}, wallClock + R"("0000-12-31T23:59:59")"},
        {{"--window", "wide"}, window + R"("wide")"},
        {{"--window", "540x"}, window + R"("540x")"},
        {{"--window", "0x960"}, window + R"("0x960")"},
        {{"--window", "540x16385"}, window + R"("540x16385")"},
        {{"--window", "540x960x2"}, window + R"("540x960x2")"},
        {{"--screenshot", "a.png", "--screenshot-at", "0"}, screenshotAt + R"("0")"},
        {{"--screenshot", "a.png", "--screenshot-at", "L-5"}, screenshotAt + R"("L-5")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args[0]) + " " + c.args.back());
        // A new capture for each case starts with empty text, so FirstLine cannot return an
        // earlier case's message.
        const ErrorOutput errors;
        const auto result = ParseArgs(c.args);
        EXPECT_FALSE(result.options);
        EXPECT_EQ(result.exitCode, quarry::kExitBadCommandLine);
        EXPECT_EQ(errors.FirstLine(), c.message);
    }
}

TEST(CommandLineTest, BadCommandLinesEndWithCodeTwo) {
    // The last case has a valid frame, but --screenshot-at is refused without a --screenshot to go
    // with it.
    const std::array<std::vector<const char*>, 3> cases{{
        {"--wall-clock", "tomorrow"},
        {"--no-such-flag"},
        {"--screenshot-at", "3"},
    }};
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0]);
        // Keeps the expected error text out of the test output; its content is not compared here.
        const ErrorOutput errors;
        const auto result = ParseArgs(args);
        EXPECT_FALSE(result.options);
        EXPECT_EQ(result.exitCode, quarry::kExitBadCommandLine);
    }
}

// Absent options do not by themselves mean a failure: here the program is simply done, and the
// exit code tells the two apart.
TEST(CommandLineTest, VersionEndsWithCodeZero) {
    const auto result = ParseArgs({"--version"});
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, quarry::kExitOk);
}

TEST(WallClockSettingTest, ResolvesDatesAndOffsetsWithinACentury) {
    const engine::LocalDateTime now{2026, 12, 31, 20, 0, 0};
    // Twelve hours from 20:00 on 31 December carry over the day, the month and the year.
    EXPECT_EQ(quarry::WallClockSetting::Resolve("+12h", now), (engine::LocalDateTime{2027, 1, 1, 8, 0, 0}));
    EXPECT_EQ(quarry::WallClockSetting::Resolve("-30m", now), (engine::LocalDateTime{2026, 12, 31, 19, 30, 0}));
    // The limit in seconds is 36525 * 86400 = 3155760000. The result is one day past the same date
    // a century later, because 2100 is not a leap year and those 100 years have 36524 days.
    EXPECT_EQ(quarry::WallClockSetting::Resolve("+3155760000s", now), (engine::LocalDateTime{2127, 1, 1, 20, 0, 0}));
    EXPECT_EQ(quarry::WallClockSetting::Resolve("2020-02-29T12:00:00", now),
              (engine::LocalDateTime{2020, 2, 29, 12, 0, 0}));
    // Two of these pass the limit by a single unit: 3155760001 seconds, and 52596001 minutes
    // against 36525 * 1440 = 52596000. The date 30 February has the right form but does not exist.
    for (const char* bad :
         {"12h", "+h", "+5w", "+1.5h", "+-5h", "+3155760001s", "+52596001m", "2020-02-30T12:00:00", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(quarry::WallClockSetting::Resolve(bad, now));
    }
}

TEST(WallClockSettingTest, AnOffsetBeforeTheYearOneIsRefused) {
    const engine::LocalDateTime earlyNow{50, 6, 1, 0, 0, 0};
    // 36500 days are within the allowed offset, but from the year 50 they reach back before the
    // year 1, so the result has to be checked as well as the size.
    EXPECT_FALSE(quarry::WallClockSetting::Resolve("-36500d", earlyNow));
    // 17897 days lead back to 1 June of the year 1, and the other 103 to 18 February.
    EXPECT_EQ(quarry::WallClockSetting::Resolve("-18000d", earlyNow), (engine::LocalDateTime{1, 2, 18, 0, 0, 0}));
}

TEST(CommandLineTest, ContentServerTakesAnHttpBaseAddressAndRefusesAnythingElseWithCodeTwo) {
    EXPECT_EQ(ParseArgs({}).options->contentServer, "");
    struct Case {
        const char* given;
        const char* kept;
    };
    // One closing slash is dropped from the kept address; an IPv6 host stays in its brackets.
    constexpr std::array kTaken{Case{"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
                                Case{"https://content.example.org/", "https://content.example.org"},
                                Case{"http://[::1]:9000/", "http://[::1]:9000"}};
    for (const Case& c : kTaken) {
        SCOPED_TRACE(c.given);
        const auto result = ParseArgs({"--content-server", c.given});
        ASSERT_TRUE(result.options);
        EXPECT_EQ(result.options->contentServer, c.kept);
    }
    constexpr std::array kRefused{"ftp://host",        "127.0.0.1:8080",   "http://",           "http://host:0",
                                  "http://host:65536", "http://host/path", "http://host?x=1",   "http://u@host",
                                  "http://ho st",      "http://host:80//", "file:///etc/passwd"};
    for (const char* text : kRefused) {
        SCOPED_TRACE(text);
        const ErrorOutput errors;
        const auto result = ParseArgs({"--content-server", text});
        EXPECT_FALSE(result.options);
        EXPECT_EQ(result.exitCode, quarry::kExitBadCommandLine);
    }
}
