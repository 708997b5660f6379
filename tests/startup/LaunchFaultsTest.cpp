/*
 * Checks that the full game still reaches its first level when the content server is missing,
 * unreachable or faulty. Each case sets the server double's faults, loads the real scene with
 * sources pointing at it and pumps frames until the level start signal. Short request limits keep
 * the cases where nothing answers from holding up the run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "model/config/LevelSceneVO.hpp"
#include "model/config/LevelVO.hpp"
#include "model/lookup/ILevelListModel.hpp"
#include "model/signals/LevelSignals.hpp"
#include "startup/StartupFixture.hpp"
#include "support/BundleText.hpp"
#include "support/ContentServer.hpp"
#include "support/FramePump.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace {

/// What goes wrong between the game and its content server at launch.
struct LaunchFaultCase {
    std::string name;
    /// No server set at all when false; a port nobody listens on when the server is set but no fault given.
    bool isServerSet = true;
    // Read only when a server is set; with isServerSet false this has no effect.
    bool isServerUp = true;
    std::optional<support::FetchFault> fetchFault = std::nullopt;
    std::optional<support::DownloadFault> downloadFault = std::nullopt;
};

void PrintTo(const LaunchFaultCase& c, std::ostream* out) {
    *out << c.name;
}

/// The real scene and tables with a content server double that serves a newer stone age bundle, its requests
/// limited to fractions of a second.
class LaunchFaultsTest : public startup_test::StartupFixture, public testing::WithParamInterface<LaunchFaultCase> {
protected:
    // Starts from the fixture's usual sources and replaces the content services, so only the
    // network side differs from a normal launch. Without a set server, contentServer is left as
    // Sources gave it.
    [[nodiscard]] quarry::GameSources FaultySources() {
        const LaunchFaultCase& c = GetParam();
        quarry::GameSources sources = Sources();
        quarry::ContentRequestLimits limits;
        // An unanswered fetch is given up after 800 milliseconds and an unanswered download after
        // two seconds, which bounds how long the launch can wait.
        limits.request.connect = limits.download.connect = std::chrono::milliseconds{300};
        limits.request.total = std::chrono::milliseconds{800};
        limits.download.total = std::chrono::seconds{2};
        sources.contentServices = std::make_shared<quarry::ContentServices>(
            engine, std::make_shared<const engine::Files>(folder.Path(), QUARRY_CONTENT_DIR), web, registry, limits);
        if (c.isServerSet) {
            sources.contentServer = std::make_shared<quarry::ContentServerSetting>(
                c.isServerUp ? server.BaseUrl() : support::ContentServer::RefusedBaseUrl());
        }
        return sources;
    }
    // Returns -1 when there is no current scene or it has no level, so a missing level cannot be
    // mistaken for level 0.
    [[nodiscard]] std::int32_t CurrentLevel() const {
        const auto scene = Game()->injectionBinder->GetInstance<quarry::ILevelListModel>()->GetCurrentLevelSceneVO();
        return scene && scene->currentLevelVO ? scene->currentLevelVO->level : -1;
    }

    /// Before the client, so that the client's connections close before the server stops.
    support::ContentServer server;
    int starts = 0;
};

TEST_P(LaunchFaultsTest, LevelZeroStartsOnceWhateverTheServerDoes) {
    const LaunchFaultCase& c = GetParam();
    // The newer bundle is offered in all cases, so the download faults have a download to act on.
    server.SetBundle("development", 5,
                     {"stone-2", "2.0", support::BundleText(5, "stone v2", "2", {"stone normal rock"})});
    if (c.fetchFault) {
        server.SetFetchFault(*c.fetchFault);
    }
    if (c.downloadFault) {
        server.SetDownloadFault(*c.downloadFault);
    }
    LoadScene(FaultySources());
    // Connected before any frame is pumped here, so an early start is counted. The listener
    // captures this, and the scoped connection drops it when the test body ends.
    const toolkit::ScopedConnection startLink = Game()->_levelSignals->Start.AddListener([this] { ++starts; });

    ASSERT_TRUE(support::PumpFrames(engine, [this] { return starts > 0; })) << ErrorLines();
    // Pumping stops at the first start, so one more frame gives a second start the chance to show
    // up in the count.
    RunFrame();

    EXPECT_EQ(starts, 1);
    EXPECT_EQ(CurrentLevel(), 0);
    EXPECT_FALSE(Launcher()) << "the launcher has handed over";
}

// Cases with a download fault leave the fetch intact, because a failed fetch would offer nothing
// to download. Designated initializers must follow the order of the struct's fields, so reordering
// those breaks these rows.
INSTANTIATE_TEST_SUITE_P(
    Faults, LaunchFaultsTest,
    testing::Values(
        LaunchFaultCase{.name = "NoServerSet", .isServerSet = false},
        LaunchFaultCase{.name = "NobodyListens", .isServerUp = false},
        LaunchFaultCase{.name = "FetchNeverAnswered", .fetchFault = support::FetchFault::NeverAnswer},
        LaunchFaultCase{.name = "FetchServerErrorPage", .fetchFault = support::FetchFault::ServerErrorHtml},
        LaunchFaultCase{.name = "FetchNotJson", .fetchFault = support::FetchFault::NotJson},
        LaunchFaultCase{.name = "FetchTypeUnknown", .fetchFault = support::FetchFault::BundleTypeUnknown},
        LaunchFaultCase{.name = "DownloadNeverAnswered", .downloadFault = support::DownloadFault::NeverAnswer},
        LaunchFaultCase{.name = "DownloadNotFound", .downloadFault = support::DownloadFault::GetNotFound},
        LaunchFaultCase{.name = "DownloadTruncated", .downloadFault = support::DownloadFault::TruncatedBody},
        LaunchFaultCase{.name = "DownloadGarbage", .downloadFault = support::DownloadFault::GarbageBytes},
        LaunchFaultCase{.name = "HeadWithoutLength", .downloadFault = support::DownloadFault::HeadWithoutLength}),
    [](const testing::TestParamInfo<LaunchFaultCase>& info) { return info.param.name; });

}  // namespace
