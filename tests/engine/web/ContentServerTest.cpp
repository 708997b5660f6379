/*
 * Drives the test content server through the real web client, so that the server's answers and its
 * deliberate faults are known to look right from the client's side. The fixture stocks two
 * workspaces with bundles, then the tests post a fetch to learn which bundles differ and download
 * them by id with HEAD and GET. Requests are only started by the client calls; Finish has to run
 * frames before a result is read.
 */
#include "support/ContentServer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "WebFixture.hpp"
#include "engine/bundles/ContentBundle.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "support/BundleText.hpp"

namespace {

using engine::WebResult;
using support::DownloadFault;
using support::FetchFault;
using web_test::Bytes;
using web_test::WebFixture;

constexpr int kShared = 1;
constexpr int kStoneAge = 5;

/// The content server as the game's content delivery will meet it, through the web client.
class ContentServerTest : public WebFixture {
protected:
    ContentServerTest() {
        server.SetBundle("production", kShared,
                         {"shared-3", "3", support::BundleText(kShared, "shared", "3", {"coin"})});
        // The id holds characters with a meaning in URLs, & and #, so a download works only when
        // the caller escapes them.
        server.SetBundle("production", kStoneAge, {"stone&age#1", "7", stoneAge});
        // Same bundle type as in production but another id, which lets the tests tell the
        // workspaces apart.
        server.SetBundle("development", kStoneAge, {"dev-stone", "8", "dev bytes"});
    }

    // Posts the body as a fetch and waits for the answer. The status is not looked at, so callers
    // judge the answer by its JSON alone.
    nlohmann::json Fetch(const nlohmann::json& body) {
        engine::WebRequestOptions options;
        options.headers = {{"Content-Type", "application/json"}, {"cache-control", "no-cache"}};
        const auto request = client.Post(server.BaseUrl() + "/assetBundle/fetch", Bytes(body.dump()), options);
        EXPECT_TRUE(Finish(request));
        // With exceptions turned off, text that is not JSON gives a discarded value, which callers
        // test with is_discarded().
        return nlohmann::json::parse(request->BodyText(), nullptr, false);
    }

    // The id goes in as given, so callers escape it themselves: stone&age#1 has to be passed as
    // stone%26age%231.
    std::string DownloadUrl(const std::string& workspace, const std::string& id) const {
        return server.BaseUrl() + "/assetBundle/download/?workspace=" + workspace + "&asset_bundle_id=" + id;
    }

    // Initialised before the constructor's body runs, which hands it to the server. Kept as a
    // member so that tests can compare downloads with the exact bytes.
    std::string stoneAge = support::BundleText(kStoneAge, "stoneage", "7", {"stone gate", "workshop"});
};

// The client claims version 3 of the shared bundle, which the server also has, so that type is
// left out. Its 0.0 for the other type differs from 7, so that one is listed.
TEST_F(ContentServerTest, FetchListsEveryTypeWhoseVersionDiffersForTheWorkspace) {
    const nlohmann::json answer =
        Fetch({{"asset_bundle_list",
                {{{"version", "3"}, {"bundle_type", kShared}}, {{"version", "0.0"}, {"bundle_type", kStoneAge}}}},
               {"app_version", "0.1.0"},
               {"platform", "android"},
               {"workspace", "production"}});

    // Compared as parsed JSON, so key order and spacing do not matter.
    EXPECT_EQ(answer, nlohmann::json::parse(
                          R"({"message":"ok","data":[{"id":"stone&age#1","bundle_type":5,"bundle_version":"7"}]})"));
    const auto recorded = server.Requests().back();
    EXPECT_EQ(recorded.Header("cache-control"), "no-cache");
    EXPECT_EQ(nlohmann::json::parse(recorded.body)["app_version"], "0.1.0");
}

TEST_F(ContentServerTest, BrokenFetchAnswersComeAsAsked) {
    // Holding nothing makes both production bundles differ, so a normal answer has two entries and
    // OneTypeTwice makes it three.
    const nlohmann::json nothingHeld = {{"asset_bundle_list", nlohmann::json::array()}, {"workspace", "production"}};
    server.SetFetchFault(FetchFault::BundleTypeAsText);
    EXPECT_EQ(Fetch(nothingHeld)["data"][0]["bundle_type"], "StoneAge");
    server.SetFetchFault(FetchFault::OneTypeTwice);
    EXPECT_EQ(Fetch(nothingHeld)["data"].size(), 3u);
    server.SetFetchFault(FetchFault::DataNull);
    EXPECT_TRUE(Fetch(nothingHeld)["data"].is_null());
    // The body is plain text, so parsing it gives a discarded value.
    server.SetFetchAnswer(503, "down for the night");
    EXPECT_TRUE(Fetch(nothingHeld).is_discarded());
    EXPECT_EQ(Fetch({{"not", "a fetch"}}).is_discarded(), true);
}

TEST_F(ContentServerTest, DownloadGivesTheLengthThenTheBytesOfALoadableBundle) {
    const auto head = client.Head(DownloadUrl("production", "stone%26age%231"));
    engine::WebRequestOptions toFile;
    toFile.bodyFile = scratch.Path() / "stoneage";
    const auto get = client.Get(DownloadUrl("production", "stone%26age%231"), toFile);
    ASSERT_TRUE(Finish(head) && Finish(get));

    EXPECT_EQ(head->Result(), WebResult::Success);
    EXPECT_EQ(head->ExpectedLength(), stoneAge.size());
    EXPECT_EQ(get->Result(), WebResult::Success);
    // Loading the file shows that the served bytes form a real bundle of the requested type,
    // beyond having the right length.
    const auto bundle =
        engine::ContentBundle::LoadFromFile(toFile.bodyFile, kStoneAge, engine::ComponentRegistry::Shared());
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->FindTemplate("workshop"));
    // Both requests carry the same id, so it does not matter which came last. The recorded query
    // holds the unescaped form.
    EXPECT_THAT(server.Requests().back().query, testing::Contains(testing::Pair("asset_bundle_id", "stone&age#1")));
}

TEST_F(ContentServerTest, DownloadOfAnUnknownIdOrAnotherWorkspaceIsNotFound) {
    // The first two ids exist, but in the other workspace. The third is not escaped: its & ends
    // the id at "stone" and its # starts a fragment, so the server is asked for an unknown id.
    for (const std::string& url : {DownloadUrl("production", "dev-stone"), DownloadUrl("development", "shared-3"),
                                   DownloadUrl("production", "stone&age#1")}) {
        SCOPED_TRACE(url);
        const auto request = client.Get(url);
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request->Result(), WebResult::ProtocolError);
        EXPECT_EQ(request->Status(), 404);
    }
}

TEST_F(ContentServerTest, DownloadFaultsSplitHeadFromGet) {
    struct Case {
        DownloadFault fault;
        WebResult head;
        // Empty when the HEAD gave no usable length. A missing, negative or non-numeric length
        // leaves the request itself a success.
        std::optional<std::uint64_t> length;
        WebResult get;
    };
    const std::uint64_t size = stoneAge.size();
    const Case cases[] = {
        {DownloadFault::HeadWithoutLength, WebResult::Success, std::nullopt, WebResult::Success},
        {DownloadFault::HeadNegativeLength, WebResult::Success, std::nullopt, WebResult::Success},
        {DownloadFault::HeadNonNumericLength, WebResult::Success, std::nullopt, WebResult::Success},
        {DownloadFault::HeadNotFound, WebResult::ProtocolError, 9u, WebResult::Success},
        {DownloadFault::GetNotFound, WebResult::Success, size, WebResult::ProtocolError},
        {DownloadFault::TruncatedBody, WebResult::Success, size, WebResult::ConnectionError},
        {DownloadFault::GarbageBytes, WebResult::Success, size, WebResult::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        // Set before both requests start, so HEAD and GET meet the same fault and the table shows
        // which of them it touches.
        server.SetDownloadFault(c.fault);
        const auto head = client.Head(DownloadUrl("production", "stone%26age%231"));
        const auto get = client.Get(DownloadUrl("production", "stone%26age%231"));
        ASSERT_TRUE(Finish(head) && Finish(get));
        EXPECT_EQ(head->Result(), c.head);
        EXPECT_EQ(head->ExpectedLength(), c.length);
        EXPECT_EQ(get->Result(), c.get);
        // One check for the body in all cases. GarbageBytes succeeds with the wrong bytes, so both
        // sides are false; TruncatedBody is false on both sides because the GET itself fails.
        EXPECT_EQ(get->Result() == WebResult::Success && get->BodyText() == stoneAge,
                  c.get == WebResult::Success && c.fault != DownloadFault::GarbageBytes);
    }
}

}  // namespace
