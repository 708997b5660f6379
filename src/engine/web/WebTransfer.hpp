#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>
#include <string>

#include "engine/web/CurlHandle.hpp"
#include "engine/web/WebBodySink.hpp"
#include "engine/web/WebRequestOptions.hpp"
#include "engine/web/WebResult.hpp"

namespace engine {

class WebRequest;

/// One request on its way through libcurl: the easy handle with its options and header list, and the callbacks
/// that fill the request as its answer arrives.
class WebTransfer {
public:
    WebTransfer(std::shared_ptr<WebRequest> request, const WebRequestOptions& options);
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    /// Sets the handle up. InProgress when the request can start; otherwise how it fails, with the reason in
    /// `why`: DataProcessingError for a body file that cannot be written, ConnectionError for a request that
    /// cannot be sent (a header with a line break).
    [[nodiscard]] WebResult Prepare(std::string& why);
    [[nodiscard]] CURL* Easy() const { return easy.get(); }
    [[nodiscard]] const std::shared_ptr<WebRequest>& Request() const { return request; }
    /// Ends the request by libcurl's outcome.
    void Finish(CURLcode code);

    /// The schemes libcurl may use, at first and after a redirect; `file://` never reaches it (`ShippedFileReader`
    /// reads shipped files).
    static constexpr const char* kAllowedProtocols = "http,https";
    static constexpr long kMaxRedirects = 5;
    /// Loopback never goes through a proxy, whatever the environment says.
    static constexpr const char* kNoProxy = "127.0.0.1,localhost,::1";

private:
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    [[nodiscard]] bool SetHeaders(std::string& why);
    void SetMethod();
    void SetLimits();

    std::shared_ptr<WebRequest> request;
    WebRequestOptions options;
    WebLimits limits;
    WebBodySink sink;
    CurlEasy easy;
    CurlHeaderList headerList;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};
};

}  // namespace engine
