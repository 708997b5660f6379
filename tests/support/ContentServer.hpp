#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

/// One request as the content server saw it.
struct RecordedRequest {
    std::string method;
    std::string path;
    /// Query values, decoded.
    std::multimap<std::string, std::string> query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    /// The first header of that name, compared without regard to case.
    [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;
};

/// How an answer misbehaves on the wire.
enum class WireFault : std::uint8_t {
    None = 0,
    /// Accepts the request and never answers (until the server stops).
    NeverAnswer = 1,
    /// Announces the whole length, sends half of the body and closes.
    Truncated = 2,
    /// Sends the body a byte every 20 ms, without a length.
    SlowDrip = 3,
    /// Sends the body without a Content-Length (chunked); a HEAD then has no length at all.
    NoLength = 4,
    /// Announces the whole length, sends half of the body and waits until the server stops.
    Stall = 5,
};

/// A fixed answer for one path, whatever the method.
struct CannedAnswer {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    WireFault fault = WireFault::None;
};

/// A bundle the server offers: its id on the server, its version and its file's bytes.
struct ServedBundle {
    std::string id;
    std::string version;
    std::string bytes;
};

/// How a fetch answer is broken.
enum class FetchFault : std::uint8_t {
    None = 0,
    NeverAnswer = 1,
    /// 500 with an HTML page.
    ServerErrorHtml = 2,
    /// 200 with a text that is not JSON.
    NotJson = 3,
    /// {"message":"ok","data":null}
    DataNull = 4,
    /// {"message":"ok"}
    NoData = 5,
    /// Every member of the answer and of its entries has the wrong JSON type.
    WrongMemberTypes = 6,
    /// The entries' "bundle_type" is 0, 99 or the text "StoneAge".
    BundleTypeZero = 7,
    BundleTypeUnknown = 8,
    BundleTypeAsText = 9,
    /// The first entry is listed twice.
    OneTypeTwice = 10,
};

/// How the download address misbehaves (HEAD gives the size, GET the bytes).
enum class DownloadFault : std::uint8_t {
    None = 0,
    NeverAnswer = 1,
    HeadWithoutLength = 2,
    HeadNegativeLength = 3,
    HeadNonNumericLength = 4,
    /// HEAD answers 404 while GET works.
    HeadNotFound = 5,
    /// GET answers 404 while HEAD works.
    GetNotFound = 6,
    TruncatedBody = 7,
    /// The right length of bytes that are no bundle.
    GarbageBytes = 8,
    SlowDrip = 9,
};

/// A content server inside the test: cpp-httplib on 127.0.0.1, on a port the system picks, on a thread of its
/// own, started by the constructor and stopped by the destructor (every wait bounded). It records every request.
///   POST /assetBundle/fetch: 200 {"message":"ok","data":[{"id","bundle_type","bundle_version"}...]} listing, for
///     the request's "workspace", every bundle type of the table whose version differs from the one in its
///     "asset_bundle_list" (absent counts as differing); 400 for a body that is not such JSON.
///   HEAD and GET /assetBundle/download/?workspace=..&asset_bundle_id=..: 200 with the bundle's Content-Length
///     (and bytes for GET); 404 for an id the workspace does not have.
/// A canned answer for a path comes before both.
class ContentServer {
public:
    ContentServer();
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    [[nodiscard]] std::uint16_t Port() const;
    /// "http://127.0.0.1:<port>"
    [[nodiscard]] std::string BaseUrl() const;
    /// The address of a loopback port nothing listens on: connections to it are refused.
    [[nodiscard]] static std::string RefusedBaseUrl();

    // --- What it serves ---
    void SetBundle(const std::string& workspace, int bundleType, ServedBundle bundle);
    /// Answers every fetch with exactly this status and body.
    void SetFetchAnswer(int status, std::string body);
    void SetFetchFault(FetchFault fault);
    void SetDownloadFault(DownloadFault fault);
    void Answer(const std::string& path, CannedAnswer answer);

    // --- What it saw ---
    [[nodiscard]] std::vector<RecordedRequest> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace support
