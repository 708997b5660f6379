/*
 * Checks the limits the web client keeps: which schemes it follows, what it sends, how many
 * redirects it takes, and which files a file URL may read. Each test starts requests against the
 * loopback server or the shipped folder and runs frames until they are done. Refusals arrive as a
 * result on the request, so the tests read the result, the body and the error text afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "WebFixture.hpp"

namespace {

using engine::WebResult;
using web_test::WebFixture;

class WebSafetyTest : public WebFixture {
protected:
    // The folders have to exist before the stream can create the seed file. Each stream is a
    // temporary that closes at the end of its statement, so the bytes are on disk when a test
    // starts.
    WebSafetyTest() {
        std::filesystem::create_directories(shipped.Path() / "assetbundles" / "android");
        std::ofstream(seed, std::ios::binary) << "seed bundle bytes";
        std::ofstream(secret, std::ios::binary) << "outside";
    }

    std::filesystem::path seed = shipped.Path() / "assetbundles" / "android" / "shared";
    // Lies in the scratch folder, outside the shipped one, so a file URL must not reach it.
    std::filesystem::path secret = scratch.Path() / "secret";
};

TEST_F(WebSafetyTest, OtherSchemesAndRedirectsToThemAreRefused) {
    server.Answer("/to-file", {302, {{"Location", "file://" + secret.string()}}, ""});
    server.Answer("/to-ftp", {302, {{"Location", "ftp://127.0.0.1/bundle"}}, ""});
    // The first URL uses the server's own port, so something is listening there and the refusal
    // must come from the scheme. The error text tells this apart from an ordinary failed
    // connection. The last entry is spelled as std::string because the elements of the list must
    // share one type.
    for (const std::string& url :
         {"ftp://127.0.0.1:" + std::to_string(server.Port()) + "/bundle", server.BaseUrl() + "/to-file",
          server.BaseUrl() + "/to-ftp", std::string("gopher://127.0.0.1/")}) {
        SCOPED_TRACE(url);
        const auto request = client.Get(url);
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request->Result(), WebResult::ConnectionError);
        EXPECT_TRUE(request->Body().empty());
        EXPECT_THAT(request->ErrorText(), testing::HasSubstr("not supported"));
    }
}

TEST_F(WebSafetyTest, HeaderWithALineBreakIsNeverSent) {
    engine::WebRequestOptions options;
    // Sent as it stands, the line break would end this header and start a second one.
    options.headers = {{"cache-control", "no-cache\r\nX-Injected: yes"}};

    const auto request = client.Post(server.BaseUrl() + "/assetBundle/fetch", {}, options);
    // Even a request refused for its options is not done inside the call; the failure shows up
    // once frames run.
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(Finish(request));

    EXPECT_EQ(request->Result(), WebResult::ConnectionError);
    EXPECT_TRUE(server.Requests().empty());
}

// Hops 1 to 6 each redirect to the next and hop 7 answers. Starting at hop 2 takes five redirects
// (2 to 3, up to 6 to 7), and starting at hop 1 takes six.
TEST_F(WebSafetyTest, FollowsFiveRedirectsButNotSix) {
    for (int hop = 1; hop <= 6; ++hop) {
        server.Answer("/hop" + std::to_string(hop), {302, {{"Location", "/hop" + std::to_string(hop + 1)}}, ""});
    }
    server.Answer("/hop7", {200, {}, "arrived"});

    const auto five = client.Get(server.BaseUrl() + "/hop2");
    const auto six = client.Get(server.BaseUrl() + "/hop1");
    ASSERT_TRUE(Finish(five) && Finish(six));

    EXPECT_EQ(five->Result(), WebResult::Success);
    EXPECT_EQ(five->BodyText(), "arrived");
    EXPECT_EQ(six->Result(), WebResult::ConnectionError);
}

TEST_F(WebSafetyTest, ProxyVariablesNeverDivertLoopback) {
    server.Answer("/fetch", {200, {}, "direct"});
    // A proxy that refuses connections turns any diverted request into a failure, so the text
    // "direct" proves the server was reached without it.
    const std::string deadProxy = support::ContentServer::RefusedBaseUrl();
    for (const char* variable : {"http_proxy", "HTTP_PROXY", "https_proxy", "all_proxy", "ALL_PROXY"}) {
        setenv(variable, deadProxy.c_str(), 1);
    }
    // An exemption for loopback in these variables could make the test pass without the client
    // doing anything itself.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");

    const auto byNumber = client.Get(server.BaseUrl() + "/fetch");
    const auto byName = client.Get("http://localhost:" + std::to_string(server.Port()) + "/fetch");
    // Kept in a variable because ASSERT_TRUE returns on failure: asserting here would leave the
    // proxy variables set for later tests in the process.
    const bool finished = Finish(byNumber) && Finish(byName);
    for (const char* variable : {"http_proxy", "HTTP_PROXY", "https_proxy", "all_proxy", "ALL_PROXY"}) {
        unsetenv(variable);
    }

    ASSERT_TRUE(finished);
    EXPECT_EQ(byNumber->BodyText(), "direct") << byNumber->ErrorText();
    EXPECT_EQ(byName->BodyText(), "direct") << byName->ErrorText();
}

TEST_F(WebSafetyTest, ShippedFileIsReadOnALaterFrameWithTheAnswerShape) {
    const auto request = client.Get("file://" + seed.string());
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(Finish(request));

    EXPECT_EQ(request->Result(), WebResult::Success);
    // A file has no HTTP answer, so the client supplies the status and the length header. The seed
    // text has 17 bytes.
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->BodyText(), "seed bundle bytes");
    EXPECT_EQ(request->ExpectedLength(), 17u);
    EXPECT_EQ(request->Header("content-length"), "17");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebSafetyTest, ShippedFileReadRespectsTheCapAndTheBodyFile) {
    engine::WebRequestOptions capped;
    // The limits are optional, so they get their defaults before one field is changed. A cap of 4
    // bytes is below the 17 of the seed file.
    capped.limits = engine::WebLimits{};
    capped.limits->maxBodyBytes = 4;
    engine::WebRequestOptions toFile;
    toFile.bodyFile = scratch.Path() / "copy";

    const auto tooLong = client.Get("file://" + seed.string(), capped);
    const auto copied = client.Get("file://" + seed.string(), toFile);
    ASSERT_TRUE(Finish(tooLong) && Finish(copied));

    EXPECT_EQ(tooLong->Result(), WebResult::DataProcessingError);
    EXPECT_EQ(copied->Result(), WebResult::Success);
    std::ifstream file(toFile.bodyFile, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "seed bundle bytes");
}

TEST_F(WebSafetyTest, FileUrlsLeavingTheShippedFolderFail) {
    // The link's own path is inside the shipped folder, so a check on the path's text alone would
    // accept it; its target has to be looked at.
    std::filesystem::create_symlink(secret, shipped.Path() / "link");
    const std::string root = "file://" + shipped.Path().string();
    struct Case {
        const char* name;
        std::string url;
    };
    // The dotted paths climb out of the shipped folder and down into the scratch folder by name,
    // once plainly and once escaped. The escaped nul follows the name of an existing file, so a
    // name cut off at the nul would open the seed.
    const Case cases[] = {
        {"dots", root + "/../" + secret.parent_path().filename().string() + "/secret"},
        {"escaped dots", root + "/%2e%2e/" + secret.parent_path().filename().string() + "/secret"},
        {"a link out", root + "/link"},
        {"another folder", "file://" + secret.string()},
        {"a host", "file://example.com" + seed.string()},
        {"an escaped nul", root + "/assetbundles/android/shared%00"},
        {"a missing file", root + "/assetbundles/android/none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto request = client.Get(c.url);
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request->Result(), WebResult::ConnectionError);
        EXPECT_TRUE(request->Body().empty());
        EXPECT_FALSE(request->ErrorText().empty());
    }
    // The same file can be read with Get, so this failure comes from the method and not from the
    // path.
    const auto head = client.Head("file://" + seed.string());
    ASSERT_TRUE(Finish(head));
    EXPECT_EQ(head->Result(), WebResult::ConnectionError);
}

}  // namespace
