/*
 * Stores one request's state while a transfer or the shipped file reader feeds it. BeginAnswer
 * comes first, then AddHeader for each header and NoteReceived for each body chunk, and Finish
 * last, which makes the request read as done.
 */
#include "engine/web/WebRequest.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/web/AsciiCase.hpp"

namespace engine {

namespace {

std::optional<std::uint64_t> ParseLength(std::string_view text) {
    std::uint64_t length = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, length);
    // The whole text must be digits: "12kb" stops early at 'k', and a number beyond 64 bits sets
    // an error. Both give nothing.
    if (error != std::errc() || last != end || text.empty()) {
        return std::nullopt;
    }
    return length;
}

}  // namespace

WebRequest::WebRequest(WebMethod method, std::string url, std::vector<std::byte> body, std::filesystem::path bodyFile)
    : method(method), url(std::move(url)), sentBody(std::move(body)), bodyFile(std::move(bodyFile)) {}

std::optional<std::string_view> WebRequest::Header(std::string_view name) const {
    for (const WebHeader& header : headers) {
        if (EqualIgnoringAsciiCase(header.name, name)) {
            // The view points into the stored header, so it holds only until the headers change.
            return header.value;
        }
    }
    return std::nullopt;
}

std::string_view WebRequest::BodyText() const {
    return {reinterpret_cast<const char*>(body.data()), body.size()};
}

void WebRequest::BeginAnswer() {
    headers.clear();
    expectedLength.reset();
}

void WebRequest::AddHeader(std::string name, std::string value) {
    // Only the first Content-Length counts, matching what Header returns; a garbled first one is
    // not replaced by a later one. The test must run before the header is stored.
    if (EqualIgnoringAsciiCase(name, "Content-Length") && !Header(name)) {
        // A negative or garbled length tells nothing; std::from_chars refuses a sign and anything around digits.
        expectedLength = ParseLength(value);
    }
    headers.push_back({std::move(name), std::move(value)});
}

void WebRequest::NoteReceived(std::size_t count) {
    bytesReceived += count;
    // A length of zero is skipped to avoid dividing by it.
    if (expectedLength && *expectedLength > 0) {
        const double fraction = static_cast<double>(bytesReceived) / static_cast<double>(*expectedLength);
        // 250 of 1000 bytes gives 0.25, and 1200 of 1000 is held at 1. Taking the maximum keeps
        // progress from falling.
        progress = std::max(progress, static_cast<float>(std::min(fraction, 1.0)));
    }
}

void WebRequest::Finish(WebResult outcome, int httpStatus, std::string error) {
    result = outcome;
    status = httpStatus;
    errorText = std::move(error);
}

}  // namespace engine
