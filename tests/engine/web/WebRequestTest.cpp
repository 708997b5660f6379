/*
 * Starts requests on engine::WebClient against a ContentServer and checks what each WebRequest
 * reports while it runs and once it has ended. A test registers a canned answer under a path,
 * starts a request and then pumps engine frames, through Finish or PumpFrames, until the request
 * is done; results move only with those frames. The ways to fail are rows of one table that a
 * single parameterised test walks through. The other tests cover what is sent, progress, announced
 * lengths, streaming into a file and a client that ends first.
 */
#include "engine/web/WebRequest.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "WebFixture.hpp"
#include "engine/web/WebLimits.hpp"

using testing::ElementsAre;
using testing::Pair;

namespace {

using web_test::Bytes;
using web_test::WebFixture;

engine::WebRequestOptions WithLimits(engine::WebLimits limits) {
    engine::WebRequestOptions options;
    options.limits = limits;
    return options;
}

TEST_F(WebFixture, SendsMethodHeadersAndBodyAsGivenAndReadsTheAnswer) {
    server.Answer("/echo", {200, {{"X-Bundle-Version", "7"}, {"Content-Type", "text/plain"}}, "ok"});
    // The explicit length keeps the bytes behind the embedded zero: 7 for the JSON, 1 for the
    // zero, 2 for the high bytes and 5 for " tail" make 15. Without it the string would end after
    // the JSON.
    const std::string body("{\"a\":1}\0\xff\xfe tail", 15);
    engine::WebRequestOptions options;
    options.headers = {{"Content-Type", "application/json"}, {"cache-control", "no-cache"}};

    const auto post = client.Post(server.BaseUrl() + "/echo?workspace=production", Bytes(body), options);
    const auto get = client.Get(server.BaseUrl() + "/echo");
    const auto head = client.Head(server.BaseUrl() + "/echo");
    ASSERT_TRUE(Finish(post) && Finish(get) && Finish(head));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // Searched by method, since all three requests were started before the first was waited for
    // and may arrive in another order.
    const auto& sent = *std::find_if(requests.begin(), requests.end(), [](auto& r) { return r.method == "POST"; });
    EXPECT_EQ(sent.path, "/echo");
    EXPECT_THAT(sent.query, ElementsAre(Pair("workspace", "production")));
    EXPECT_EQ(sent.Header("content-type"), "application/json");
    // The header was given as "cache-control", so this also holds the lookup to ignoring case, as
    // header names require.
    EXPECT_EQ(sent.Header("Cache-Control"), "no-cache");
    // HTTP clients may add "Expect: 100-continue" to a POST and hold the body back until the
    // server agrees; none may be sent here.
    EXPECT_EQ(sent.Header("Expect"), std::nullopt);
    EXPECT_EQ(sent.body, body);
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [](auto& r) { return r.method == "GET"; }), 1);
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [](auto& r) { return r.method == "HEAD"; }), 1);

    for (const auto& request : {post, get}) {
        EXPECT_EQ(request->Result(), engine::WebResult::Success);
        EXPECT_EQ(request->Status(), 200);
        EXPECT_EQ(request->BodyText(), "ok");
        EXPECT_EQ(request->Header("x-bundle-version"), "7");
        EXPECT_EQ(request->ExpectedLength(), 2u);
        EXPECT_TRUE(request->ErrorText().empty());
    }
    EXPECT_EQ(head->Result(), engine::WebResult::Success);
    // A HEAD answer announces the 2 bytes of "ok" but carries no body, so the length is known
    // while Body stays empty.
    EXPECT_EQ(head->ExpectedLength(), 2u);
    EXPECT_TRUE(head->Body().empty());
}

/// One way a request can go wrong, and the result it must end with.
struct FaultCase {
    const char* name;
    support::CannedAnswer answer;
    // Also the bound for the bytes the request may hold in memory at its end, whatever its result.
    engine::WebLimits limits;
    /// Streams into a file of the scratch folder ("" for memory); an absolute path is used as it is.
    const char* bodyFile;
    engine::WebResult expected;
    // 0 where the request ends without an HTTP status, even if the server had a 200 ready, as in
    // the row with the missing folder.
    int status;
};

// Bounds a request that gets no answer to 1.5 s in total, so that its row ends by the client's own
// limit.
engine::WebLimits Short() {
    engine::WebLimits limits;
    limits.connect = std::chrono::milliseconds(1000);
    limits.total = std::chrono::milliseconds(1500);
    return limits;
}

// The cap is inclusive: with 1000, a body of 1000 bytes succeeds and one of 2000 fails.
engine::WebLimits Capped(std::uint64_t bytes) {
    engine::WebLimits limits = Short();
    limits.maxBodyBytes = bytes;
    return limits;
}

// A body of 200 bytes cannot keep up with this floor: even if all of it came within the one
// second, that would be 200 bytes per second against the 10000 asked for.
engine::WebLimits SpeedFloor() {
    engine::WebLimits limits = engine::WebLimits::ForDownload();
    limits.slowBytesPerSecond = 10000;
    limits.slowFor = std::chrono::seconds(1);
    return limits;
}

using engine::WebResult;
using support::WireFault;

// Given with its length of 24, because the zero bytes inside would otherwise cut the string short.
// It must stand above kFaults, which copies it while the globals of this file are initialised in
// order.
const std::string kGarbage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR garbage", 24);

// Each name also becomes a test name once its spaces are replaced, so names must be unique and use
// only letters, digits and spaces.
const FaultCase kFaults[] = {
    {"no answer in time", {200, {}, "late", WireFault::NeverAnswer}, Short(), "", WebResult::ConnectionError, 0},
    {"not found", {404, {}, "no such bundle"}, Short(), "", WebResult::ProtocolError, 404},
    {"server error with a page",
     {500, {{"Content-Type", "text/html"}}, "<html>oops</html>"},
     Short(),
     "",
     WebResult::ProtocolError,
     500},
    {"truncated body",
     {200, {}, std::string(4000, 'b'), WireFault::Truncated},
     Short(),
     "",
     WebResult::ConnectionError,
     200},
    {"announced over the cap",
     {200, {}, std::string(2000, 'b')},
     Capped(1000),
     "",
     WebResult::DataProcessingError,
     200},
    {"grows over the cap unannounced",
     {200, {}, std::string(2000, 'b'), WireFault::NoLength},
     Capped(1000),
     "",
     WebResult::DataProcessingError,
     200},
    {"exactly the cap", {200, {}, std::string(1000, 'b')}, Capped(1000), "", WebResult::Success, 200},
    {"garbage is kept as it came", {200, {}, kGarbage}, Short(), "", WebResult::Success, 200},
    {"below the speed floor",
     {200, {}, std::string(200, 'd'), WireFault::SlowDrip},
     SpeedFloor(),
     "body",
     WebResult::ConnectionError,
     200},
    {"disk full",
     {200, {}, std::string(5000, 'f')},
     engine::WebLimits::ForDownload(),
     "/dev/full",
     WebResult::DataProcessingError,
     200},
    {"body file in a missing folder",
     {200, {}, "x"},
     engine::WebLimits::ForDownload(),
     "missing/body",
     WebResult::DataProcessingError,
     0},
};

class WebFaultTest : public WebFixture, public testing::WithParamInterface<FaultCase> {};

TEST_P(WebFaultTest, EndsWithItsResultNeverInTheStartingCall) {
    const FaultCase& c = GetParam();
    server.Answer("/bundle", c.answer);
    engine::WebRequestOptions options = WithLimits(c.limits);
    if (*c.bodyFile != '\0') {
        // "/dev/full" is the Linux device on which every write fails as if the disk had no room
        // left, so it must not be moved below the scratch folder; "body" becomes a file inside it.
        options.bodyFile = c.bodyFile[0] == '/' ? std::filesystem::path(c.bodyFile) : scratch.Path() / c.bodyFile;
    }

    const auto request = client.Get(server.BaseUrl() + "/bundle", options);
    // Holds for failures that need no network too, such as a body file that cannot be opened: the
    // caller gets the request back before it can end.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Result(), WebResult::InProgress);
    ASSERT_TRUE(Finish(request));

    EXPECT_EQ(request->Result(), c.expected)
        << engine::WebResultName(request->Result()) << ": " << request->ErrorText();
    EXPECT_EQ(request->Status(), c.status);
    EXPECT_EQ(request->ErrorText().empty(), c.expected == WebResult::Success);
    // Checked for failures as well: a body that outgrows a cap of 1000 must not leave more than
    // 1000 bytes behind.
    EXPECT_LE(request->Body().size(), c.limits.maxBodyBytes);
    if (c.expected == WebResult::Success) {
        EXPECT_EQ(request->BodyText(), c.answer.body);
    }
    // However a request ended, the client must have let go of it by the time it reports being
    // done.
    EXPECT_EQ(client.RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Faults, WebFaultTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                             std::string name = info.param.name;
                             // GoogleTest takes letters, digits and underscores in parameter
                             // names, so "disk full" becomes "disk_full".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(WebFixture, RefusedConnectionIsAConnectionErrorOnALaterFrame) {
    const auto request = client.Get(support::ContentServer::RefusedBaseUrl() + "/assetBundle/fetch");
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->Result(), WebResult::ConnectionError);
    EXPECT_EQ(request->Status(), 0);
    EXPECT_FALSE(request->ErrorText().empty());
}

TEST_F(WebFixture, ProgressNeverFallsStaysWithinOneAndIsOneWhenDone) {
    server.Answer("/dripping", {200, {}, std::string(30, 'd'), WireFault::SlowDrip});
    // This body breaks off early, so the case also shows that progress ends at 1 when the request
    // has failed.
    server.Answer("/announced", {200, {}, std::string(300, 'a'), WireFault::Truncated});
    struct Case {
        const char* path;
        bool isLengthKnown;
    };
    for (const Case c : {Case{"/dripping", false}, Case{"/announced", true}}) {
        SCOPED_TRACE(c.path);
        const auto request = client.Get(server.BaseUrl() + c.path);
        float last = request->Progress();
        EXPECT_EQ(last, 0.0f);
        bool isMonotonic = true;
        bool isWithinBounds = true;
        const bool done = support::PumpFrames(engine, [&] {
            const float now = request->Progress();
            // Gathered in a flag, so that one drop stays on record although later samples rise
            // again.
            isMonotonic = isMonotonic && now >= last;
            isWithinBounds = isWithinBounds && now >= 0.0f && now <= 1.0f;
            // The sample taken when the request is done is left out, because progress then jumps
            // from 0 straight to 1.
            if (!request->IsDone() && !c.isLengthKnown) {
                isWithinBounds = isWithinBounds && now == 0.0f;  // 0 while the length is unknown
            }
            last = now;
            return request->IsDone();
        });
        ASSERT_TRUE(done);
        EXPECT_TRUE(isMonotonic);
        EXPECT_TRUE(isWithinBounds);
        EXPECT_EQ(request->Progress(), 1.0f);
    }
}

TEST_F(WebFixture, ProgressIsTheFractionOfTheAnnouncedLength) {
    server.Answer("/half", {200, {}, std::string(4000, 'h'), WireFault::Stall});
    const auto request = client.Get(server.BaseUrl() + "/half");

    // The stalled answer stops at half of its 4000 bytes, which holds the request at 2000 / 4000 =
    // 0.5 while it is still running.
    ASSERT_TRUE(support::PumpFrames(engine, [&] { return request->BytesReceived() == 2000; }));

    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->ExpectedLength(), 4000u);
    EXPECT_FLOAT_EQ(request->Progress(), 0.5f);
}

TEST_F(WebFixture, AnnouncedLengthIsUnknownUnlessItIsAPlainNumber) {
    struct Case {
        const char* name;
        support::CannedAnswer answer;
        std::optional<std::uint64_t> expected;
    };
    const Case cases[] = {
        {"plain", {200, {}, "twelve bytes"}, 12u},
        {"negative", {200, {{"Content-Length", "-1"}}, ""}, std::nullopt},
        {"not a number", {200, {{"Content-Length", "lots"}}, ""}, std::nullopt},
        {"number with a tail", {200, {{"Content-Length", "12abc"}}, ""}, std::nullopt},
        {"absent", {200, {}, "chunked", WireFault::NoLength}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answer("/size", c.answer);
        // HEAD has no body to wait for, so the answers with a malformed length still end in
        // Success and differ only in ExpectedLength.
        const auto request = client.Head(server.BaseUrl() + "/size");
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request->Result(), WebResult::Success) << request->ErrorText();
        // The whole text has to be a number: "12abc" must give no length, not 12.
        EXPECT_EQ(request->ExpectedLength(), c.expected);
        EXPECT_EQ(request->Progress(), 1.0f);
    }
}

TEST_F(WebFixture, DownloadStreamsIntoItsFile) {
    const std::string bundle(100000, 'z');
    server.Answer("/bundle", {200, {}, bundle});
    engine::WebRequestOptions options;
    options.bodyFile = scratch.Path() / "stoneage.part";

    const auto request = client.Get(server.BaseUrl() + "/bundle", options);
    ASSERT_TRUE(Finish(request));

    EXPECT_EQ(request->Result(), WebResult::Success);
    // With a body file the bytes are counted in BytesReceived but are not kept in memory as well.
    EXPECT_TRUE(request->Body().empty());
    EXPECT_EQ(request->BytesReceived(), bundle.size());
    std::ifstream file(options.bodyFile, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), bundle);
}

TEST_F(WebFixture, RequestsStillRunningWhenTheClientEndsAreConnectionErrors) {
    server.Answer("/hang", {200, {}, "", WireFault::NeverAnswer});
    // Declared outside the block, so that the request outlives its client and can still be asked
    // for its result.
    std::shared_ptr<engine::WebRequest> request;
    {
        engine::WebClient shortLived(engine, shipped.Path());
        request = shortLived.Get(server.BaseUrl() + "/hang");
        // One frame runs while the client is alive, and the request is still unanswered when the
        // block ends.
        engine.RunFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(request->Result(), WebResult::ConnectionError);
    // If the client had left its hook in the engine, this frame would call into a destroyed
    // object.
    engine.RunFrame(1.0f / 60.0f);  // its frame hook is gone with it
}

}  // namespace
