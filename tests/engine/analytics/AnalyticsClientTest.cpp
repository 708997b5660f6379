/*
 * Sends events through the engine's analytics client into test sinks and checks what arrives.
 * Running frames between sends shows which frame number an event is stamped with, and a sink that
 * throws shows that the client turns the exception into an error line and keeps using the sink.
 */
#include "engine/analytics/AnalyticsClient.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/analytics/RecordingAnalyticsSink.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"

namespace {

/// Refuses its first event, then takes the rest.
class FailingOnceSink final : public engine::IAnalyticsSink {
public:
    // The flag is set before the throw; set after it, the sink would refuse every event. The throw
    // also skips the push, so a refused event leaves no name.
    void Write(const engine::AnalyticsEvent& event) override {
        if (!hasFailed) {
            hasFailed = true;
            throw std::runtime_error("disk full");
        }
        names.push_back(event.name);
    }
    bool hasFailed = false;
    std::vector<std::string> names;
};

class AnalyticsClientTest : public testing::Test {
protected:
    engine::CaptureLogSink log;
    engine::Engine engine;
    // Refers into the engine, so it must stay declared after it.
    engine::AnalyticsClient& client = engine.GetAnalytics();
};

TEST_F(AnalyticsClientTest, StampsEachEventWithTheFrameItIsSentIn) {
    auto sink = std::make_shared<engine::RecordingAnalyticsSink>();
    client.SetSink(sink);

    client.Send("before", {});
    engine.RunFrame(1.0f / 60.0f);
    client.Send("first", engine::AnalyticsParameters().Set("level_id", 1));
    engine.RunFrame(1.0f / 60.0f);
    engine.RunFrame(1.0f / 60.0f);
    client.Send("third", {});

    ASSERT_EQ(sink->Events().size(), 3u);
    // The stamp is the number of frames run so far: 0 before the first, 1 after one and 3 after
    // three.
    EXPECT_EQ(sink->Events()[0].frame, 0);
    EXPECT_EQ(sink->Events()[1].frame, 1);
    EXPECT_EQ(sink->Events()[1].name, "first");
    EXPECT_EQ(sink->Events()[1].parameters, engine::AnalyticsParameters().Set("level_id", 1));
    EXPECT_EQ(sink->Events()[2].frame, 3);
}

TEST_F(AnalyticsClientTest, ASinkThatThrowsCostsOnlyThatEvent) {
    auto sink = std::make_shared<FailingOnceSink>();
    client.SetSink(sink);

    client.Send("lost", {});
    client.Send("kept", {});

    // Reaching the second Send at all shows that the exception did not escape from the first.
    EXPECT_EQ(sink->names, std::vector<std::string>{"kept"});
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "Analytics => event dropped: disk full"));
}

}  // namespace
