#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/web/WebRequestOptions.hpp"

namespace engine {

class WebRequest;

/// Answers a GET of a `file://` URL from the shipped folder with the same result shape as a web answer: status
/// 200, a Content-Length header and the body (in memory or streamed into the body file, under the same cap).
/// Anything else fails as a ConnectionError: another method, a host, a path that leaves the shipped folder
/// (through "..", a link or a percent-escape), a missing file.
class ShippedFileReader {
public:
    explicit ShippedFileReader(std::filesystem::path shippedFolder) : shippedFolder(std::move(shippedFolder)) {}

    [[nodiscard]] static bool IsFileUrl(std::string_view url);
    /// Reads the whole file at once (shipped files are small: seeds, resources) and finishes the request.
    void Answer(WebRequest& request, const WebRequestOptions& options) const;

private:
    /// The file a URL names inside the shipped folder; nothing, with the reason in `why`, otherwise.
    [[nodiscard]] std::optional<std::filesystem::path> Resolve(std::string_view url, std::string& why) const;
    static void Stream(WebRequest& request, const WebRequestOptions& options, const std::filesystem::path& file);

    std::filesystem::path shippedFolder;
};

}  // namespace engine
