#include "engine/web/ShippedFileReader.hpp"

#include <array>
#include <fstream>
#include <system_error>

#include "engine/files/Files.hpp"
#include "engine/web/AsciiCase.hpp"
#include "engine/web/WebBodySink.hpp"
#include "engine/web/WebRequest.hpp"

namespace engine {

namespace {

constexpr std::string_view kScheme = "file://";
constexpr std::size_t kChunkBytes = 64 * 1024;

// Gives 0 to 15, or -1 for a character that is no hex digit; Unescaped relies on the negative
// value to spot broken escapes.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// Percent-escapes decoded; nothing for a broken escape or an escaped NUL.
std::optional<std::string> Unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i];
            continue;
        }
        // Both digits must lie within the text: "%4" at the end gives -1 here, and the second
        // digit is then not read at all.
        const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        // Both digits zero means "%00", refused because a NUL would cut the path short in calls
        // that take C strings.
        if (low < 0 || (high == 0 && low == 0)) {
            return std::nullopt;
        }
        // For "%2F" the digits are 2 and 15, so 2 * 16 + 15 = 47, which is '/'. Skipping two
        // characters here and one in the loop header passes the whole escape.
        plain += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return plain;
}

}  // namespace

bool ShippedFileReader::IsFileUrl(std::string_view url) {
    return url.size() >= kScheme.size() && EqualIgnoringAsciiCase(url.substr(0, kScheme.size()), kScheme);
}

// Needs a URL that passed IsFileUrl, since the scheme's length is cut off without another check.
std::optional<std::filesystem::path> ShippedFileReader::Resolve(std::string_view url, std::string& why) const {
    const std::string_view rest = url.substr(kScheme.size());
    if (!rest.starts_with('/')) {
        why = "a file URL names no host: file:///path";
        return std::nullopt;
    }
    // The query and fragment are cut before decoding, so an escaped "%3F" stays part of the file
    // name while a plain '?' ends it.
    const std::optional<std::string> path = Unescaped(rest.substr(0, rest.find_first_of("?#")));
    if (!path) {
        why = "the file URL has a broken escape";
        return std::nullopt;
    }
    // The check runs on the decoded path, so ".." written as escapes is seen too. An empty shipped
    // folder refuses every URL.
    if (shippedFolder.empty() || !Files::IsInside(*path, shippedFolder)) {
        why = "the file lies outside the shipped folder";
        return std::nullopt;
    }
    return std::filesystem::path(*path);
}

void ShippedFileReader::Answer(WebRequest& request, const WebRequestOptions& options) const {
    std::string why;
    if (request.Method() != WebMethod::Get) {
        request.Finish(WebResult::ConnectionError, 0, "a shipped file can only be read with GET");
        return;
    }
    const std::optional<std::filesystem::path> file = Resolve(request.Url(), why);
    if (!file) {
        request.Finish(WebResult::ConnectionError, 0, why + ": " + request.Url());
        return;
    }
    std::error_code error;
    // The error_code overload reports a missing file as false instead of throwing; a directory is
    // refused here as well.
    if (!std::filesystem::is_regular_file(*file, error)) {
        request.Finish(WebResult::ConnectionError, 0, "no such shipped file: " + file->string());
        return;
    }
    Stream(request, options, *file);
}

void ShippedFileReader::Stream(WebRequest& request, const WebRequestOptions& options,
                               const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Checked before BeginAnswer, so a file that cannot be opened or measured leaves no headers
    // behind.
    if (!stream || error) {
        request.Finish(WebResult::ConnectionError, 0, "cannot read the shipped file " + file.string());
        return;
    }
    request.BeginAnswer();
    request.AddHeader("Content-Length", std::to_string(size));
    WebBodySink sink(request.body, options.EffectiveLimits().maxBodyBytes);
    if (!options.bodyFile.empty() && !sink.OpenFile(options.bodyFile)) {
        request.Finish(WebResult::DataProcessingError, 200, sink.Error());
        return;
    }
    std::array<char, kChunkBytes> chunk{};
    while (stream) {
        stream.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read usually comes up short and sets the stream's fail state, but its bytes
        // still count. A file of 100000 bytes gives 65536, then 34464; an empty file gives one
        // pass with 0.
        const auto count = static_cast<std::size_t>(stream.gcount());
        if (!sink.Append(std::as_bytes(std::span(chunk.data(), count)))) {
            request.Finish(WebResult::DataProcessingError, 200, sink.Error());
            return;
        }
        request.NoteReceived(count);
    }
    // Reaching the end also stops the loop, so only bad() tells a real read error from a normal
    // finish.
    if (stream.bad()) {
        request.Finish(WebResult::ConnectionError, 200, "a read of the shipped file " + file.string() + " failed");
    } else if (!sink.Close()) {
        request.Finish(WebResult::DataProcessingError, 200, sink.Error());
    } else {
        request.Finish(WebResult::Success, 200, {});
    }
}

}  // namespace engine
