/*
 * Plays the real program as a child process against a local content server and judges it from
 * outside: exit code, error lines on stderr, the state dump on stdout and the bundle file left in
 * the data folder. A test sets up what the server offers before it plays, as the child fetches
 * while it runs. The fixture owns both the folder and the server, so the two outlive the child and
 * can be examined after it has ended.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/AwaitedContent.hpp"
#include "support/BundleText.hpp"
#include "support/ChildProcess.hpp"
#include "support/ContentServer.hpp"
#include "support/TempFolder.hpp"

namespace {

/// Lines of the level load's awaited content are not counted.
std::size_t CountLinesWith(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // The conditional takes the whole && expression as its condition, so a line adds one
        // however often the part occurs in it.
        count += line.find(part) != std::string::npos && !support::IsAwaitedContentLine(line) ? 1 : 0;
    }
    return count;
}

/// The program run headless in real time for two seconds against a content server, on a fresh data folder.
class ContentServerRunTest : public testing::Test {
protected:
    support::ChildOutcome Play(const std::string& baseUrl) const {
        // The slash is added here, so callers pass the address just as the server reports it.
        return support::ChildProcess::Run(QUARRY_PROGRAM,
                                          {"--headless", "--frames", "120", "--realtime", "--dump-state", "--data-dir",
                                           (folder.Path() / "data").string(), "--content-server", baseUrl + "/"});
    }
    [[nodiscard]] nlohmann::json VersionRecords(const support::ChildOutcome& outcome) const {
        // The preference is a JSON text held as a string inside the JSON dump, hence the two
        // parses, the outer one first.
        return nlohmann::json::parse(
            nlohmann::json::parse(outcome.out).at("preferences").at("AssetBundle_development").get<std::string>());
    }
    [[nodiscard]] std::string CachedStoneAge() const {
        // Binary mode keeps the bytes as they are for the comparison with the served text. A file
        // that is not there reads as an empty string, which fails that comparison.
        std::ifstream in(folder.Path() / "data/assetbundles/android/stoneage", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    support::TempFolder folder;
    support::ContentServer server;
};

}  // namespace

TEST_F(ContentServerRunTest, ANewerBundleOnTheServerReplacesTheSeedAndItsVersion) {
    const std::string served = support::BundleText(5, "stone v2", "2", {"stone normal rock"});
    server.SetBundle("development", 5, {"stone-2", "2.0", served});

    const support::ChildOutcome outcome = Play(server.BaseUrl());

    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(CountLinesWith(outcome.err, "[ERROR]"), 0u) << outcome.err;
    EXPECT_EQ(CachedStoneAge(), served);
    const nlohmann::json records = VersionRecords(outcome);
    ASSERT_EQ(records.at("data_list").size(), 4u) << records;
    // Bundle type 5 is the third of the four records, and its version is the one given to
    // SetBundle, not the "2" inside the bundle text.
    EXPECT_EQ(records.at("data_list")[2], (nlohmann::json{{"bundle_type", 5}, {"version", "2.0"}}));
    const auto requests = server.Requests();
    // This must hold before the first request is indexed below.
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(requests[0].body).at("platform"), "none");
}

TEST_F(ContentServerRunTest, AServerNobodyAnswersLeavesTheGameOnItsSeeds) {
    const support::ChildOutcome outcome = Play(support::ContentServer::RefusedBaseUrl());

    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    // One refused fetch at launch, one more when the level's load asks about the next level's bundle.
    EXPECT_EQ(CountLinesWith(outcome.err, "[ERROR]"), 2u) << outcome.err;
    EXPECT_EQ(CountLinesWith(outcome.err, "AssetBundleApiUtils => FETCH_ASSET_BUNDLES_ERROR => ConnectionError"), 2u);
    EXPECT_EQ(VersionRecords(outcome).at("data_list").size(), 4u);
}
