#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/IAsyncOperation.hpp"
#include "engine/web/WebHeader.hpp"
#include "engine/web/WebMethod.hpp"
#include "engine/web/WebResult.hpp"

namespace engine {

/// One GET, HEAD or POST made by a `WebClient`, and its answer as it arrives. It is never done within the call
/// that started it; a routine can wait for it. Everything below describes the final answer (after redirects).
class WebRequest final : public IAsyncOperation {
public:
    WebRequest(WebMethod method, std::string url, std::vector<std::byte> body, std::filesystem::path bodyFile);

    // --- What was asked ---
    [[nodiscard]] WebMethod Method() const { return method; }
    [[nodiscard]] const std::string& Url() const { return url; }
    [[nodiscard]] std::span<const std::byte> SentBody() const { return sentBody; }

    // --- Outcome ---
    [[nodiscard]] bool IsDone() const override { return result != WebResult::InProgress; }
    [[nodiscard]] WebResult Result() const { return result; }
    /// The HTTP status; 0 until an answer arrived (and for a failed read of a shipped file); 200 for a shipped
    /// file read.
    [[nodiscard]] int Status() const { return status; }
    /// Empty unless the request failed: what went wrong, for log lines.
    [[nodiscard]] const std::string& ErrorText() const { return errorText; }

    // --- Answer ---
    /// The first header of that name, compared without regard to case.
    [[nodiscard]] std::optional<std::string_view> Header(std::string_view name) const;
    [[nodiscard]] const std::vector<WebHeader>& Headers() const { return headers; }
    /// Body bytes received so far.
    [[nodiscard]] std::uint64_t BytesReceived() const { return bytesReceived; }
    /// The length the answer announced (Content-Length); nothing when absent, negative or not a number.
    /// Only for progress: nothing is ever allocated by it.
    [[nodiscard]] std::optional<std::uint64_t> ExpectedLength() const { return expectedLength; }
    /// The fraction received: 0 while the length is unknown, never falling, within [0, 1], 1 once done.
    [[nodiscard]] float Progress() const override { return IsDone() ? 1.0f : progress; }
    /// The body kept in memory; empty when it was streamed into a file.
    [[nodiscard]] std::span<const std::byte> Body() const { return body; }
    [[nodiscard]] std::string_view BodyText() const;
    /// Where the body was streamed to; empty when it is kept in memory.
    [[nodiscard]] const std::filesystem::path& BodyFile() const { return bodyFile; }

private:
    friend class WebClient;
    friend class WebTransfer;
    friend class ShippedFileReader;

    /// A status line arrived: headers of an earlier answer (a redirect) are dropped.
    void BeginAnswer();
    void AddHeader(std::string name, std::string value);
    void NoteReceived(std::size_t count);
    void Finish(WebResult outcome, int httpStatus, std::string error);

    WebMethod method;
    std::string url;
    std::vector<std::byte> sentBody;
    std::filesystem::path bodyFile;
    WebResult result = WebResult::InProgress;
    int status = 0;
    std::string errorText;
    std::vector<WebHeader> headers;
    std::vector<std::byte> body;
    std::uint64_t bytesReceived = 0;
    std::optional<std::uint64_t> expectedLength;
    float progress = 0.0f;
};

}  // namespace engine
