/*
 * Carries one request through a libcurl easy handle. Prepare opens the body file if there is one
 * and sets every curl option, after which the client adds the handle to its multi handle. While
 * libcurl runs, OnHeader and OnBody pass what arrives to the request and the sink. Finish then
 * closes the sink and turns curl's code, the sink's state and the HTTP status into one result. The
 * handle holds raw pointers to this object, so the transfer must stay at its address while the
 * handle is in use.
 */
#include "engine/web/WebTransfer.hpp"

#include <string_view>
#include <utility>

#include "engine/web/WebRequest.hpp"

namespace engine {

namespace {

/// curl must never read a POST body from stdin, which it does when given no body pointer.
constexpr char kEmptyBody[] = "";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of blanks only ends here, because substr would throw on npos.
    if (first == std::string_view::npos) {
        return {};
    }
    // For " 42\r\n" the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2
    // and "42" remains.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Used to refuse headers whose line break would start another header line in the request.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

WebTransfer::WebTransfer(std::shared_ptr<WebRequest> request, const WebRequestOptions& options)
    : request(std::move(request)),
      options(options),
      limits(options.EffectiveLimits()),
      sink(this->request->body, limits.maxBodyBytes),
      easy(curl_easy_init()) {}

// InProgress means ready to start. Any other value is the result to finish the request with, and
// why then says what went wrong.
WebResult WebTransfer::Prepare(std::string& why) {
    if (!easy) {
        why = "libcurl cannot make a handle";
        return WebResult::ConnectionError;
    }
    if (!options.bodyFile.empty() && !sink.OpenFile(options.bodyFile)) {
        why = sink.Error();
        return WebResult::DataProcessingError;
    }
    if (!SetHeaders(why)) {
        return WebResult::ConnectionError;
    }
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, request->Url().c_str());
    // Lets the client find this transfer again from the bare handle in curl's completion message.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // curl writes its detailed message here during the transfer, and Finish reads it afterwards.
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer.data());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    // Redirect targets have a protocol list of their own, so the limit on the first URL would not
    // cover them.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, kNoProxy);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &WebTransfer::OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WebTransfer::OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    SetMethod();
    SetLimits();
    return WebResult::InProgress;
}

bool WebTransfer::SetHeaders(std::string& why) {
    // A body of more than a few bytes would make curl ask the server to "continue" first and wait for it.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    // Appending keeps the head of the list, so the owner set here also frees the entries added
    // later. If an append fails, the earlier entries are still freed.
    headerList.reset(list);
    for (const WebHeader& header : options.headers) {
        if (HasLineBreak(header.name) || HasLineBreak(header.value) || header.name.empty()) {
            why = "the header \"" + header.name + "\" is empty or holds a line break";
            return false;
        }
        // "Name;" is how curl sends a header with an empty value; "Name:" would remove it.
        const std::string line = header.name + (header.value.empty() ? ";" : ": " + header.value);
        list = curl_slist_append(list, line.c_str());
        if (!list) {
            why = "out of memory";
            return false;
        }
    }
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headerList.get());
    return true;
}

void WebTransfer::SetMethod() {
    CURL* handle = easy.get();
    switch (request->Method()) {
        case WebMethod::Get:
            curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
            break;
        case WebMethod::Head:
            curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
            // The announced length is read by the request itself, so a garbled one is "unknown", not a failure.
            curl_easy_setopt(handle, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
            break;
        case WebMethod::Post: {
            const auto body = request->SentBody();
            curl_easy_setopt(handle, CURLOPT_POST, 1L);
            // curl does not copy this body, so it must live until the transfer ends; the request
            // that owns it is held by this transfer.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS,
                             body.empty() ? kEmptyBody : reinterpret_cast<const char*>(body.data()));
            // The explicit size lets a body contain NUL bytes, and makes an empty body zero bytes
            // long.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            break;
        }
    }
}

void WebTransfer::SetLimits() {
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    // Zero means no overall limit to curl, which is how a download runs for as long as it needs.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits.slowBytesPerSecond));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.slowFor.count()));
    // Lets curl refuse an answer by its announced size before the body is read. The sink still
    // counts what arrives, as a length may be absent.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
}

std::size_t WebTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    const std::string_view line(data, size * count);
    // Each answer in a redirect chain opens with a status line, so the request ends up with the
    // headers of the last one.
    if (line.starts_with("HTTP/")) {
        // Splitting at the first colon leaves later ones in the value. "Content-Length: 42\r\n"
        // becomes "Content-Length" and "42", trimmed so that the length parses. The blank line
        // that ends the headers has no colon and is skipped.
        transfer.request->BeginAnswer();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        transfer.request->AddHeader(std::string(Trimmed(line.substr(0, colon))),
                                    std::string(Trimmed(line.substr(colon + 1))));
    }
    // Any other count would make curl abort the transfer, so lines that are ignored are reported
    // as consumed too.
    return size * count;
}

std::size_t WebTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    const std::size_t length = size * count;
    if (!transfer.sink.Append(std::as_bytes(std::span(data, length)))) {
        return 0;  // curl ends the transfer with CURLE_WRITE_ERROR
    }
    // Counted only after the sink took the bytes, so progress leaves out refused data.
    transfer.request->NoteReceived(length);
    return length;
}

void WebTransfer::Finish(CURLcode code) {
    // Closing comes first, so the file is complete before the request reads as done and a late
    // write error can still change the result.
    const bool isKept = sink.Close();
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    const int httpStatus = static_cast<int>(status);
    // Body failures are tested before the HTTP status, so a 404 whose body passed the cap is a
    // DataProcessingError, not a ProtocolError.
    if (code == CURLE_WRITE_ERROR && !sink.Error().empty()) {
        request->Finish(WebResult::DataProcessingError, httpStatus, sink.Error());
    } else if (code == CURLE_FILESIZE_EXCEEDED) {
        request->Finish(WebResult::DataProcessingError, httpStatus,
                        "the answer announced more than its cap of " + std::to_string(limits.maxBodyBytes) + " bytes");
    } else if (code != CURLE_OK) {
        // curl's own message is the more precise one but can be empty; the general text for the
        // code then stands in.
        request->Finish(WebResult::ConnectionError, httpStatus,
                        errorBuffer[0] != '\0' ? std::string(errorBuffer.data()) : curl_easy_strerror(code));
    } else if (!isKept) {
        request->Finish(WebResult::DataProcessingError, httpStatus, sink.Error());
    } else if (httpStatus >= 400) {
        request->Finish(WebResult::ProtocolError, httpStatus, "HTTP status " + std::to_string(httpStatus));
    } else {
        request->Finish(WebResult::Success, httpStatus, {});
    }
}

}  // namespace engine
