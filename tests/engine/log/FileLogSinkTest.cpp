#include "engine/log/FileLogSink.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/log/Log.hpp"
#include "support/TempFolder.hpp"

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(FileLogSinkTest, AppendsOneLinePerEntryOnlyWhileAlive) {
    const support::TempFolder folder;
    const std::filesystem::path path = folder.Path() / "quarry.log";
    std::ofstream(path) << "[INFO] earlier run\n";
    const engine::CaptureLogSink quiet;  // keeps the lines outside the sink's life off stderr
    engine::Log::Info("Mine", "before the sink");
    {
        const engine::FileLogSink sink(path);
        ASSERT_TRUE(sink.IsOpen());
        engine::Log::Warning("Mine", "rock\nsplit");
    }
    engine::Log::Info("Mine", "after the sink");
    EXPECT_EQ(ReadText(path), "[INFO] earlier run\n[WARN] Mine => rock\\nsplit\n");
}

TEST(FileLogSinkTest, UnopenableFileLeavesOtherSinksServed) {
    const support::TempFolder folder;
    const engine::CaptureLogSink capture;
    const engine::FileLogSink sink(folder.Path() / "missing-folder" / "quarry.log");
    EXPECT_FALSE(sink.IsOpen());
    engine::Log::Error("Mine", "still heard");
    EXPECT_TRUE(capture.HasLine(engine::LogLevel::Error, "Mine => still heard"));
}

}  // namespace
