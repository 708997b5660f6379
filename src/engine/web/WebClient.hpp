#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.hpp"
#include "engine/web/CurlHandle.hpp"
#include "engine/web/ShippedFileReader.hpp"
#include "engine/web/WebRequest.hpp"
#include "engine/web/WebRequestOptions.hpp"

namespace engine {

class WebTransfer;

/// Makes web requests and moves them on at the start of every frame, on the main thread, without ever waiting:
/// its frame hook (FramePhase::InputPoll) lets libcurl do what it can at once and finishes the requests that
/// ended. A request never finishes inside the call that made it. Only http and https are spoken (after
/// redirects too, at most 5 of them); a GET of a `file://` URL is read from the shipped folder instead, on a later
/// frame. Time limits and size caps: `WebLimits`. One client serves the whole game; callers are given it.
/// Warning: a request still running when the client ends is finished as a ConnectionError.
class WebClient {
public:
    WebClient(Engine& engine, std::filesystem::path shippedFolder);
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // --- Requests ---
    [[nodiscard]] std::shared_ptr<WebRequest> Get(std::string url, WebRequestOptions options = {});
    /// The answer's headers only (the announced length among them).
    [[nodiscard]] std::shared_ptr<WebRequest> Head(std::string url, WebRequestOptions options = {});
    [[nodiscard]] std::shared_ptr<WebRequest> Post(std::string url, std::vector<std::byte> body,
                                                   WebRequestOptions options = {});
    /// Requests not finished yet.
    [[nodiscard]] std::size_t RunningCount() const { return transfers.size() + deferred.size(); }

private:
    [[nodiscard]] std::shared_ptr<WebRequest> Send(WebMethod method, std::string url, std::vector<std::byte> body,
                                                   WebRequestOptions options);
    void Defer(std::function<void()> work) { deferred.push_back(std::move(work)); }
    /// The frame hook.
    void Pump();
    void RunDeferred();
    void FinishEnded();
    void Remove(const WebTransfer& transfer);

    Engine* engine;
    Engine::ListenerId hookId = 0;
    ShippedFileReader shippedFiles;
    CurlMulti multi;
    std::vector<std::unique_ptr<WebTransfer>> transfers;
    /// Requests that end without libcurl (shipped files, refusals before the start), finished by the next pump.
    std::vector<std::function<void()>> deferred;
    /// The deferred work of the running pump; a member so that a pump allocates nothing.
    std::vector<std::function<void()>> deferredNow;
};

}  // namespace engine
