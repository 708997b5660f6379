/*
 * Answers a test's HTTP requests over loopback with canned replies, bundle lists or bundle bytes,
 * and misbehaves on demand. The httplib server runs on its own thread and passes each request to
 * Handle, where Route records it and picks a CannedAnswer, and Send turns that into a response and
 * acts out its WireFault. The test may change tables and faults while requests arrive, so both
 * sides share State under one mutex. Route returns a copy and releases that mutex before Send,
 * because slow faults wait in Pause on the same one.
 */
#include "support/ContentServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/web/AsciiCase.hpp"

namespace support {

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr auto kLongestHang = std::chrono::seconds(30);
constexpr auto kDripInterval = std::chrono::milliseconds(20);
constexpr auto kStartBound = std::chrono::seconds(5);

std::string ContentTypeOf(const CannedAnswer& answer) {
    for (const auto& [name, value] : answer.headers) {
        if (engine::EqualIgnoringAsciiCase(name, "Content-Type")) {
            return value;
        }
    }
    return "application/octet-stream";
}

CannedAnswer JsonAnswer(int status, const nlohmann::json& body) {
    return {status, {{"Content-Type", "application/json"}}, body.dump(), WireFault::None};
}

CannedAnswer NotFound() {
    return {404, {{"Content-Type", "text/plain"}}, "not found", WireFault::None};
}

/// Bytes of the same length that no reader takes for a bundle.
std::string Garbage(std::size_t length) {
    std::string bytes(length, '\0');
    // A xorshift generator with a fixed start value, so each run yields the same bytes. The start
    // must not be zero: shifts and xors of zero stay zero.
    std::uint32_t value = 2463534242u;
    for (char& byte : bytes) {
        value ^= value << 13;
        value ^= value >> 17;
        value ^= value << 5;
        byte = static_cast<char>(value & 0xFF);
    }
    return bytes;
}

}  // namespace

std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (engine::EqualIgnoringAsciiCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

// The request handlers and the listening thread keep a plain reference to this object, so it has
// to outlive that thread; the join in the destructor ensures it.
struct ContentServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Guards isStopping, the request list, the answer tables and the fault settings. Fetch and
    // Download do not lock it themselves: they run inside Route, which already holds it, and one
    // thread cannot lock a std::mutex twice.
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    std::vector<RecordedRequest> requests;
    std::map<std::pair<std::string, int>, ServedBundle> bundles;
    std::optional<CannedAnswer> fetchAnswer;
    FetchFault fetchFault = FetchFault::None;
    DownloadFault downloadFault = DownloadFault::None;
    std::map<std::string, CannedAnswer> canned;

    void Handle(const httplib::Request& request, httplib::Response& response);
    [[nodiscard]] CannedAnswer Route(const httplib::Request& request);
    [[nodiscard]] CannedAnswer Fetch(const httplib::Request& request) const;
    [[nodiscard]] CannedAnswer Download(const httplib::Request& request) const;
    [[nodiscard]] static CannedAnswer BrokenFetch(FetchFault fault);
    void Send(const CannedAnswer& answer, httplib::Response& response);
    /// Waits `length`, or less when the server stops; whether it is stopping.
    bool Pause(std::chrono::milliseconds length);
};

// Binds before the thread starts, so a failed bind throws while there is no thread to join, and
// the port is known before Port or BaseUrl can be called.
ContentServer::ContentServer() : state(std::make_unique<State>()) {
    State& s = *state;
    const auto handler = [&s](const httplib::Request& request, httplib::Response& response) {
        s.Handle(request, response);
    };
    // httplib sends HEAD requests to the GET handlers, so this pattern also covers the HEAD side
    // of downloads.
    s.server.Get(".*", handler);
    s.server.Post(".*", handler);
    s.server.Put(".*", handler);
    s.server.Delete(".*", handler);
    // A connection a client keeps open holds the server's stop back for this long at most.
    s.server.set_keep_alive_timeout(1);
    s.port = s.server.bind_to_any_port(kHost);
    if (s.port <= 0) {
        throw std::runtime_error("the content server cannot bind a loopback port");
    }
    s.thread = std::thread([&s] { s.server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + kStartBound;
    while (!s.server.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The flag is set under the mutex so that a Pause about to wait cannot miss it. Waiting handlers
// are woken before the stop and the join, since the listening thread ends only after its workers
// do, and a hanging answer would otherwise hold the join for up to 30 seconds.
ContentServer::~ContentServer() {
    {
        const std::lock_guard lock(state->mutex);
        state->isStopping = true;
    }
    state->stopping.notify_all();
    state->server.stop();
    state->thread.join();
}

std::uint16_t ContentServer::Port() const {
    return static_cast<std::uint16_t>(state->port);
}

std::string ContentServer::BaseUrl() const {
    return std::string("http://") + kHost + ":" + std::to_string(state->port);
}

// The zeroed port lets the system choose a free one on bind, and getsockname then writes the
// chosen port back into the address for the URL.
std::string ContentServer::RefusedBaseUrl() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);  // bound but never listening, then closed: the port is free and refuses connections
    return std::string("http://") + kHost + ":" + std::to_string(ntohs(address.sin_port));
}

void ContentServer::SetBundle(const std::string& workspace, int bundleType, ServedBundle bundle) {
    const std::lock_guard lock(state->mutex);
    state->bundles[{workspace, bundleType}] = std::move(bundle);
}

void ContentServer::SetFetchAnswer(int status, std::string body) {
    const std::lock_guard lock(state->mutex);
    state->fetchAnswer = CannedAnswer{status, {{"Content-Type", "application/json"}}, std::move(body)};
}

void ContentServer::SetFetchFault(FetchFault fault) {
    const std::lock_guard lock(state->mutex);
    state->fetchFault = fault;
}

void ContentServer::SetDownloadFault(DownloadFault fault) {
    const std::lock_guard lock(state->mutex);
    state->downloadFault = fault;
}

void ContentServer::Answer(const std::string& path, CannedAnswer answer) {
    const std::lock_guard lock(state->mutex);
    state->canned[path] = std::move(answer);
}

std::vector<RecordedRequest> ContentServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

void ContentServer::State::Handle(const httplib::Request& request, httplib::Response& response) {
    Send(Route(request), response);
}

// Records the request before choosing an answer, so requests that end in a 404 or a fault are
// listed too. The result is a copy, which stays valid after the lock is released even if a setter
// replaces the entry.
CannedAnswer ContentServer::State::Route(const httplib::Request& request) {
    const std::lock_guard lock(mutex);
    RecordedRequest& record = requests.emplace_back();
    record.method = request.method;
    record.path = request.path;
    record.query.insert(request.params.begin(), request.params.end());
    record.headers.assign(request.headers.begin(), request.headers.end());
    record.body = request.body;
    if (const auto found = canned.find(request.path); found != canned.end()) {
        return found->second;
    }
    if (request.path == "/assetBundle/fetch" && request.method == "POST") {
        return Fetch(request);
    }
    if (request.path == "/assetBundle/download/" && (request.method == "GET" || request.method == "HEAD")) {
        return Download(request);
    }
    return NotFound();
}

CannedAnswer ContentServer::State::Fetch(const httplib::Request& request) const {
    if (fetchAnswer) {
        return *fetchAnswer;
    }
    // Relies on the order of the enum: values 1 to 6 replace the whole answer, while 7 to 10 need
    // the real list and alter it further down. A new fault has to go on the right side of
    // BundleTypeZero.
    if (fetchFault != FetchFault::None && fetchFault < FetchFault::BundleTypeZero) {
        return BrokenFetch(fetchFault);
    }
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so gets the 400 below.
    const nlohmann::json asked = nlohmann::json::parse(request.body, nullptr, false);
    // The null defaults make a missing member fail the same type check as a wrong one. Past this
    // point both members exist, which the lookups on the const object depend on.
    if (!asked.is_object() || !asked.value("workspace", nlohmann::json()).is_string() ||
        !asked.value("asset_bundle_list", nlohmann::json()).is_array()) {
        return JsonAnswer(400, {{"message", "bad request"}});
    }
    std::map<int, std::string> held;
    for (const nlohmann::json& record : asked["asset_bundle_list"]) {
        if (record.is_object() && record.value("bundle_type", nlohmann::json()).is_number_integer() &&
            record.value("version", nlohmann::json()).is_string()) {
            held[record["bundle_type"].get<int>()] = record["version"].get<std::string>();
        }
    }
    nlohmann::json data = nlohmann::json::array();
    for (const auto& [key, bundle] : bundles) {
        const auto heldVersion = held.find(key.second);
        // With type 5 served at version "2", a client that holds "1" or lacks type 5 gets an
        // entry, and one that holds "2" gets none.
        if (key.first == asked["workspace"] && (heldVersion == held.end() || heldVersion->second != bundle.version)) {
            data.push_back({{"id", bundle.id}, {"bundle_type", key.second}, {"bundle_version", bundle.version}});
        }
    }
    for (nlohmann::json& entry : data) {
        if (fetchFault == FetchFault::BundleTypeZero) {
            entry["bundle_type"] = 0;
        } else if (fetchFault == FetchFault::BundleTypeUnknown) {
            entry["bundle_type"] = 99;
        } else if (fetchFault == FetchFault::BundleTypeAsText) {
            entry["bundle_type"] = "StoneAge";
        }
    }
    if (fetchFault == FetchFault::OneTypeTwice && !data.empty()) {
        data.push_back(data.front());
    }
    return JsonAnswer(200, {{"message", "ok"}, {"data", data}});
}

CannedAnswer ContentServer::State::BrokenFetch(FetchFault fault) {
    switch (fault) {
        case FetchFault::NeverAnswer:
            return {200, {}, {}, WireFault::NeverAnswer};
        case FetchFault::ServerErrorHtml:
            return {500, {{"Content-Type", "text/html"}}, "<html><body><h1>Internal Server Error</h1></body></html>"};
        case FetchFault::NotJson:
            return {200, {{"Content-Type", "application/json"}}, "assetBundle: ok, nothing new"};
        case FetchFault::DataNull:
            return JsonAnswer(200, {{"message", "ok"}, {"data", nullptr}});
        case FetchFault::NoData:
            return JsonAnswer(200, {{"message", "ok"}});
        case FetchFault::WrongMemberTypes:
            return JsonAnswer(
                200, {{"message", 7}, {"data", {{{"id", 12}, {"bundle_type", "5"}, {"bundle_version", 3.5}}}}});
        default:
            return JsonAnswer(200, {{"message", "ok"}, {"data", nlohmann::json::array()}});
    }
}

CannedAnswer ContentServer::State::Download(const httplib::Request& request) const {
    const bool isHead = request.method == "HEAD";
    const ServedBundle* bundle = nullptr;
    // Workspace and id must both match. The loop runs to the end, so if two types of a workspace
    // share an id, the one with the higher type number is served.
    for (const auto& [key, served] : bundles) {
        if (key.first == request.get_param_value("workspace") &&
            served.id == request.get_param_value("asset_bundle_id")) {
            bundle = &served;
        }
    }
    if (!bundle) {
        return NotFound();
    }
    CannedAnswer answer{200, {{"Content-Type", "application/octet-stream"}}, bundle->bytes};
    switch (downloadFault) {
        case DownloadFault::None:
            break;
        case DownloadFault::NeverAnswer:
            answer.fault = WireFault::NeverAnswer;
            break;
        case DownloadFault::HeadWithoutLength:
            answer.fault = isHead ? WireFault::NoLength : WireFault::None;
            break;
        case DownloadFault::HeadNegativeLength:
        case DownloadFault::HeadNonNumericLength:
            if (isHead) {
                const bool negative = downloadFault == DownloadFault::HeadNegativeLength;
                // Send lets a Content-Length header through only when the body is empty, so the
                // answer is rebuilt without the bytes.
                answer = {200, {{"Content-Length", negative ? "-1" : "lots"}}, {}};
            }
            break;
        case DownloadFault::HeadNotFound:
            return isHead ? NotFound() : answer;
        case DownloadFault::GetNotFound:
            return isHead ? answer : NotFound();
        case DownloadFault::TruncatedBody:
            answer.fault = isHead ? WireFault::None : WireFault::Truncated;
            break;
        case DownloadFault::GarbageBytes:
            answer.body = Garbage(answer.body.size());
            break;
        case DownloadFault::SlowDrip:
            answer.fault = isHead ? WireFault::None : WireFault::SlowDrip;
            break;
    }
    return answer;
}

void ContentServer::State::Send(const CannedAnswer& answer, httplib::Response& response) {
    if (answer.fault == WireFault::NeverAnswer) {
        Pause(kLongestHang);
        response.status = 503;
        return;
    }
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) {
        // httplib writes these two headers itself when it is given content, so setting them here
        // as well would send them twice. With an empty body, a listed Content-Length is passed on
        // as it stands.
        const bool isSetByContent = engine::EqualIgnoringAsciiCase(name, "Content-Type") ||
                                    (engine::EqualIgnoringAsciiCase(name, "Content-Length") && !answer.body.empty());
        if (!isSetByContent) {
            response.set_header(name, value);
        }
    }
    const std::string type = ContentTypeOf(answer);
    // The providers below run after Send has returned and the answer is gone, so they share
    // ownership of their own copy of the body.
    const auto body = std::make_shared<std::string>(answer.body);
    switch (answer.fault) {
        case WireFault::Truncated:
        case WireFault::Stall:
            response.set_content_provider(
                body->size(), type,
                [this, body, fault = answer.fault](std::size_t, std::size_t, httplib::DataSink& sink) {
                    // Sends half of the announced length, rounded down: a 9-byte body yields 4
                    // bytes.
                    sink.write(body->data(), body->size() / 2);
                    if (fault == WireFault::Stall) {
                        Pause(kLongestHang);
                    }
                    return false;  // closes the connection half-way
                });
            return;
        case WireFault::SlowDrip:
            // httplib calls this repeatedly, with the number of bytes already sent as the offset.
            // Each call waits 20 ms and writes one byte, so 100 bytes take at least 2 seconds. A
            // server stop makes it return false, which ends the transfer early.
            response.set_chunked_content_provider(type, [this, body](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= body->size()) {
                    sink.done();
                    return true;
                }
                return !Pause(kDripInterval) && sink.write(body->data() + offset, 1);
            });
            return;
        case WireFault::NoLength:
            response.set_chunked_content_provider(type, [body](std::size_t, httplib::DataSink& sink) {
                sink.write(body->data(), body->size());
                sink.done();
                return true;
            });
            return;
        case WireFault::None:
        case WireFault::NeverAnswer:
            if (!answer.body.empty()) {
                response.set_content(answer.body, type);
            }
            return;
    }
}

bool ContentServer::State::Pause(std::chrono::milliseconds length) {
    std::unique_lock lock(mutex);
    // The wait releases the mutex, so other requests and the setters can proceed meanwhile. The
    // predicate covers spurious wakeups and a stop that came before the wait, and the result is
    // true exactly when the server is stopping.
    return stopping.wait_for(lock, length, [this] { return isStopping; });
}

}  // namespace support
