#include "engine/log/StderrLogSink.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/log/Log.hpp"

namespace {

// With another sink attached the log has no stderr fallback, so stderr shows exactly what the stderr sink writes.
TEST(StderrLogSinkTest, WritesOnlyWhileAlive) {
    const engine::CaptureLogSink other;
    std::optional<engine::StderrLogSink> sink(std::in_place);
    testing::internal::CaptureStderr();
    engine::Log::Error("Gate", "locked");
    sink.reset();
    engine::Log::Info("Gate", "opened");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ERROR] Gate => locked\n");
    EXPECT_EQ(other.Entries().size(), 2u);
}

}  // namespace
