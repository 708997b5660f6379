/*
 * Runs web requests on libcurl's multi interface, driven by a frame hook. Send either adds a
 * WebTransfer to the multi handle or defers a piece of work that finishes the request later. Each
 * pump first runs the deferred work, then lets libcurl progress and finishes the transfers it
 * reports as ended. The callers and the client share each request, so a caller may drop its
 * pointer while the transfer runs.
 */
#include "engine/web/WebClient.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/web/WebTransfer.hpp"

namespace engine {

namespace {

/// libcurl's process-wide set-up, once, before the first handle.
void InitialiseCurlOnce() {
    // A function-local static runs its initialiser once, however many clients are made.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    assert(initialised == CURLE_OK && "libcurl cannot start");
    (void)initialised;
}

}  // namespace

WebClient::WebClient(Engine& engine, std::filesystem::path shippedFolder)
    : engine(&engine), shippedFiles(std::move(shippedFolder)) {
    InitialiseCurlOnce();
    multi.reset(curl_multi_init());
    hookId = engine.AddFrameHook(FramePhase::InputPoll, [this] { Pump(); });
}

WebClient::~WebClient() {
    // The engine may have ended first; its hooks went with it.
    if (Engine::HasCurrent() && &Engine::Current() == engine) {
        engine->RemoveFrameHook(hookId);
    }
    // Deferred requests still get their real outcome, so no caller is left waiting on one that
    // stays InProgress.
    RunDeferred();
    for (const auto& transfer : transfers) {
        // Handles leave the multi handle before clear() frees them, as libcurl requires.
        curl_multi_remove_handle(multi.get(), transfer->Easy());
        transfer->Request()->Finish(WebResult::ConnectionError, 0, "the web client closed");
    }
    transfers.clear();
}

std::shared_ptr<WebRequest> WebClient::Get(std::string url, WebRequestOptions options) {
    return Send(WebMethod::Get, std::move(url), {}, std::move(options));
}

std::shared_ptr<WebRequest> WebClient::Head(std::string url, WebRequestOptions options) {
    return Send(WebMethod::Head, std::move(url), {}, std::move(options));
}

std::shared_ptr<WebRequest> WebClient::Post(std::string url, std::vector<std::byte> body, WebRequestOptions options) {
    return Send(WebMethod::Post, std::move(url), std::move(body), std::move(options));
}

std::shared_ptr<WebRequest> WebClient::Send(WebMethod method, std::string url, std::vector<std::byte> body,
                                            WebRequestOptions options) {
    auto request = std::make_shared<WebRequest>(method, std::move(url), std::move(body), options.bodyFile);
    if (ShippedFileReader::IsFileUrl(request->Url())) {
        // The lambda holds the request and its own copy of the options, because both must outlast
        // this call.
        Defer([this, request, options = std::move(options)] { shippedFiles.Answer(*request, options); });
        return request;
    }
    auto transfer = std::make_unique<WebTransfer>(request, options);
    std::string why;
    // InProgress means the transfer is ready to start; any other value is the failure to report.
    // The transfer is then dropped on return, while the deferred work keeps the request alive.
    if (const WebResult failure = transfer->Prepare(why); failure != WebResult::InProgress) {
        Defer([request, failure, why = std::move(why)] { request->Finish(failure, 0, why); });
        return request;
    }
    if (curl_multi_add_handle(multi.get(), transfer->Easy()) != CURLM_OK) {
        Defer([request] { request->Finish(WebResult::ConnectionError, 0, "libcurl refused the request"); });
        return request;
    }
    transfers.push_back(std::move(transfer));
    return request;
}

void WebClient::Pump() {
    RunDeferred();
    if (transfers.empty()) {
        return;
    }
    int running = 0;
    // Does only what is possible without blocking, so a slow server does not hold up the frame.
    curl_multi_perform(multi.get(), &running);
    FinishEnded();
}

void WebClient::RunDeferred() {
    // Work deferred while this runs waits for the next pump.
    deferredNow.swap(deferred);
    for (const auto& work : deferredNow) {
        work();
    }
    deferredNow.clear();
}

void WebClient::FinishEnded() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        WebTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is copied first because removing the handle invalidates the message.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multi.get(), message->easy_handle);
        transfer->Finish(code);
        // Destroys the transfer and its easy handle, so neither may be touched after this.
        Remove(*transfer);
    }
}

// The transfer must be in the list, since erasing the end iterator is undefined.
void WebClient::Remove(const WebTransfer& transfer) {
    const auto found = std::find_if(transfers.begin(), transfers.end(), [&](const std::unique_ptr<WebTransfer>& entry) {
        return entry.get() == &transfer;
    });
    transfers.erase(found);
}

}  // namespace engine
