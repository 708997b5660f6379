/*
 * Checks the sink that writes analytics events to a file, one JSON object per line, by sending
 * through the engine's client and reading the file and the log afterwards. The good case covers
 * appending, frame numbers and the value kinds. The two failure cases, one at opening and one at
 * writing, both expect a closed sink and a single error line however many events follow.
 */
#include "engine/analytics/AnalyticsFileSink.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/analytics/AnalyticsClient.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "support/TempFolder.hpp"

namespace {

// Returns the lines without their line ends. A file that cannot be opened gives an empty list,
// which a check on the number of lines then catches.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

class AnalyticsFileSinkTest : public testing::Test {
protected:
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(1.0f / 60.0f);
        }
    }

    support::TempFolder folder;
    // Built from the folder's path, so the folder must stay declared above it.
    std::filesystem::path path = folder.Path() / engine::AnalyticsFileSink::kDefaultFileName;
    engine::CaptureLogSink log;
    engine::Engine engine;
};

TEST_F(AnalyticsFileSinkTest, AppendsOneLinePerEventWithKindsAndFrames) {
    // A line left by an earlier run. The unnamed stream closes at the end of the statement, so the
    // text is on disk before the sink opens the same path.
    std::ofstream(path) << "{\"frame\":1,\"event\":\"earlier run\",\"params\":[]}\n";
    engine.GetAnalytics().SetSink(std::make_shared<engine::AnalyticsFileSink>(path));

    // Enough frames to give the event a number that could not be a default: it must be written
    // with frame 812, and the one sent after one more frame with 813.
    RunFrames(812);
    engine.GetAnalytics().Send(
        "currency", engine::AnalyticsParameters()
                        .Set("level_id", 1)
                        .Set("softcurrency", -128.0)
                        .Set("source", engine::AnalyticsEnumValue{"CurrencyChangeOperation", "ResourceMined", 3})
                        .Set("ad", false)
                        .Set("button", "settings"));
    RunFrames(1);
    engine.GetAnalytics().Send("odd numbers", engine::AnalyticsParameters()
                                                  .Set("tenth", 0.1)
                                                  .Set("huge", std::numeric_limits<double>::infinity())
                                                  .Set("nan", std::nan("")));

    const std::vector<std::string> lines = ReadLines(path);
    // One old line and two new ones; a sink that truncated the file on opening would leave two.
    ASSERT_EQ(lines.size(), 3u);
    // Comparing parsed values ignores the order of members and spacing. It also treats -128 and
    // -128.0 as equal, which is why the text itself is checked below.
    EXPECT_EQ(nlohmann::json::parse(lines[1]), nlohmann::json::parse(R"({"frame":812,"event":"currency","params":[
        {"key":"level_id","type":"int","value":1},
        {"key":"softcurrency","type":"double","value":-128.0},
        {"key":"source","type":"enum","enum":"CurrencyChangeOperation","member":"ResourceMined","value":3},
        {"key":"ad","type":"bool","value":false},
        {"key":"button","type":"string","value":"settings"}]})"));
    // A whole double keeps its point, so a reader tells it from an int by the text alone.
    EXPECT_NE(lines[1].find(R"("value":-128.0})"), std::string::npos) << lines[1];
    // Compared as text, so the order of the members counts too. JSON has no infinity or NaN; both
    // become null, and the type beside them still says double.
    EXPECT_EQ(lines[2], R"({"frame":813,"event":"odd numbers","params":[{"key":"tenth","type":"double","value":0.1},)"
                        R"({"key":"huge","type":"double","value":null},{"key":"nan","type":"double","value":null}]})");
}

TEST_F(AnalyticsFileSinkTest, AFileThatCannotBeOpenedGivesOneErrorLineAndTheGameGoesOn) {
    // Below a regular file: the tests run as root, where permissions would stop nothing.
    std::ofstream(folder.Path() / "plain") << "not a folder";
    // The parent of this path is a regular file, so no open can succeed, whatever rights the user
    // has.
    const std::filesystem::path unreachable = folder.Path() / "plain" / "analytics.jsonl";
    auto sink = std::make_shared<engine::AnalyticsFileSink>(unreachable);
    engine.GetAnalytics().SetSink(sink);

    engine.GetAnalytics().Send("level_start", engine::AnalyticsParameters().Set("level_id", 1));
    RunFrames(1);
    engine.GetAnalytics().Send("merge", {});

    EXPECT_FALSE(sink->IsOpen());
    // Two events were sent, yet one error is expected: the failure is reported once, not per
    // event.
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("cannot open the analytics file " + unreachable.string()));
    EXPECT_FALSE(std::filesystem::exists(unreachable));
}

TEST_F(AnalyticsFileSinkTest, AWriteThatFailsGivesOneErrorLineAndLaterEventsAreDropped) {
    // /dev/full takes the open and refuses every byte.
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this machine";
    }
    auto sink = std::make_shared<engine::AnalyticsFileSink>("/dev/full");
    // Proves that the open worked, so the error expected below comes from the write.
    ASSERT_TRUE(sink->IsOpen());
    engine.GetAnalytics().SetSink(sink);

    engine.GetAnalytics().Send("level_start", {});
    engine.GetAnalytics().Send("level_complete", {});

    // The first failed write closes the sink, and the second event then finds it closed and adds
    // no further error line.
    EXPECT_FALSE(sink->IsOpen());
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("cannot write the analytics file /dev/full"));
}

}  // namespace
