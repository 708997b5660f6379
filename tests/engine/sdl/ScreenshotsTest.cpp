/*
 * Runs engines with screenshots of chosen frames and checks the files that come out: equal seeds
 * give equal bytes, a frame's number goes into its file name, the last frame can be taken at
 * shutdown, and a failed write is reported. RunQuarry builds a fresh engine and a random scene for
 * each run, so that runs share no engine state. Screenshots has to be created before the frames it
 * is to catch.
 */
#include "engine/sdl/Screenshots.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/camera/Camera.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/loop/HeadlessLoop.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "support/FileBytes.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

/// A quarry of boxes placed and coloured by the engine's random source, a new one moved in every frame.
void BuildRandomQuarry(engine::Engine& engine) {
    const auto camera = engine.GetScene().CreateGameObject("Camera");
    camera->GetTransform().SetLocalPosition({0.0f, 10.0f, -10.0f});
    camera->GetTransform().SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
    camera->AddComponent<engine::Camera>();
    // Runs once a frame, so the number of rocks tells the frames apart.
    static_cast<void>(engine.AddFrameHook(engine::FramePhase::Animation, [&engine] {
        engine::RandomSource& random = *engine.SharedRandom();
        const auto rock = engine.GetScene().CreateGameObject("Rock");
        // Braces evaluate their items from left to right, so X is drawn before Z in every run; a
        // draw of 0.5 gives 0.5 * 8 - 4 = 0.
        rock->GetTransform().SetLocalPosition(
            {random.NextFloat() * 8.0f - 4.0f, 0.0f, random.NextFloat() * 8.0f - 4.0f});
        const auto shape = rock->AddComponent<engine::ShapeRenderer>();
        shape->SetColor({random.NextFloat(), random.NextFloat(), random.NextFloat(), 1.0f});
    }));
}

struct RunResult {
    bool isWritten = false;
    std::int64_t frames = 0;
};

RunResult RunQuarry(const engine::ScreenshotPlan& plan, std::optional<std::int64_t> frames, std::uint64_t seed) {
    engine::EngineSettings settings;
    settings.seed = seed;
    engine::Engine engine(settings);
    engine.GetDisplay().SetPixelSize(120, 160);
    BuildRandomQuarry(engine);
    const engine::Screenshots screenshots(engine, plan);
    // Never set, so only the frame count ends the run.
    const std::atomic<bool> stop{false};
    const std::int64_t ran = engine::HeadlessLoop::Run(engine, frames, false, stop);
    return {screenshots.AllWritten(), ran};
}

TEST(ScreenshotsTest, TwoRunsOfTheSameSeedGiveTheSameFiles) {
    const support::TempFolder folder;
    for (const std::string_view run : {"first", "second"}) {
        // Takes frame 2 into quarry-2.png and the last frame, 5, into quarry.png.
        const engine::ScreenshotPlan plan{folder.Path() / std::string(run) / "quarry.png", {2}, 5};
        fs::create_directories(plan.file.parent_path());
        EXPECT_TRUE(RunQuarry(plan, 5, 42).isWritten);
    }
    for (const std::string_view name : {"quarry.png", "quarry-2.png"}) {
        SCOPED_TRACE(name);
        const std::string first = support::ReadFileBytes(folder.Path() / "first" / name);
        // Two empty reads would compare equal.
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, support::ReadFileBytes(folder.Path() / "second" / name));
    }
    EXPECT_NE(support::ReadFileBytes(folder.Path() / "first" / "quarry.png"),
              support::ReadFileBytes(folder.Path() / "first" / "quarry-2.png"))
        << "frame 2 holds fewer rocks than frame 5";
}

TEST(ScreenshotsTest, AFramesPictureIsNamedWithItsNumberBeforeTheExtension) {
    struct Case {
        std::string_view file;
        std::int64_t frame;
        std::string_view named;
    };
    // Only the last dot counts: run.1.png becomes run.1-120.png, and a name without an extension
    // gets the number at its end.
    constexpr std::array kCases{
        Case{"shot.png", 3, "shot-3.png"},
        Case{"out/run.1.png", 120, "out/run.1-120.png"},
        Case{"plain", 7, "plain-7"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(engine::Screenshots::FileOfFrame(c.file, c.frame), fs::path(c.named));
    }
}

TEST(ScreenshotsTest, TheLastFrameOfARunOfUnknownLengthIsTakenAtShutdown) {
    const support::TempFolder folder;
    const engine::CaptureLogSink log;
    // With no length given, nothing tells in advance which frame is the last, and frame 50 is
    // never reached.
    const engine::ScreenshotPlan plan{folder.Path() / "last.png", {2, 50}, std::nullopt};
    engine::EngineSettings settings;
    engine::Engine engine(settings);
    engine.GetDisplay().SetPixelSize(40, 40);
    const engine::Screenshots screenshots(engine, plan);
    engine.RunFrame(1.0f / 60.0f);
    engine.RunFrame(1.0f / 60.0f);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(fs::exists(folder.Path() / "last-2.png"));
    EXPECT_FALSE(fs::exists(folder.Path() / "last.png"));
    engine.Shutdown();
    EXPECT_TRUE(fs::exists(folder.Path() / "last.png"));
    // A frame that the run did not reach brings only a warning and does not count as a failed
    // write.
    EXPECT_TRUE(screenshots.AllWritten());
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning, "Screenshot => no " + (folder.Path() / "last-50.png").string() +
                                                           ": the run ended at frame 3, before frame 50"));
}

TEST(ScreenshotsTest, AFileThatCannotBeWrittenIsReportedOnceAndStopsTheScreenshots) {
    const support::TempFolder folder;
    const engine::CaptureLogSink log;
    // The folder "missing" is never created, so the first write, at frame 1, fails.
    const engine::ScreenshotPlan plan{folder.Path() / "missing" / "shot.png", {1, 2}, 3};
    EXPECT_FALSE(RunQuarry(plan, 3, 1).isWritten);
    // Frames 2 and 3 were due as well; further tries would raise the count.
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("cannot write " + (folder.Path() / "missing" / "shot-1.png").string()));
}

}  // namespace
