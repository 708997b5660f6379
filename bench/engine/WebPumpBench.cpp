#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "AllocationCounter.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/web/WebClient.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::size_t kChunkBytes = 1024;
constexpr int kFramesMeasured = 5000;

// libcurl's own heap use, which the operator-new counter cannot see: counted through its allocator hooks, set
// before anything else in the program touches libcurl.
std::atomic<std::uint64_t> curlAllocations{0};

void* CountedMalloc(std::size_t size) {
    ++curlAllocations;
    return std::malloc(size);
}
void* CountedRealloc(void* block, std::size_t size) {
    ++curlAllocations;
    return std::realloc(block, size);
}
char* CountedStrdup(const char* text) {
    ++curlAllocations;
    return strdup(text);
}
void* CountedCalloc(std::size_t count, std::size_t size) {
    ++curlAllocations;
    return std::calloc(count, size);
}
const bool isCurlCounted = curl_global_init_mem(CURL_GLOBAL_DEFAULT, CountedMalloc, std::free, CountedRealloc,
                                                CountedStrdup, CountedCalloc) == CURLE_OK;

/// A loopback server driven from the benchmark's own thread, so that it allocates nothing and runs in step with
/// the frames: it answers one GET with a large announced length and then feeds one chunk per frame.
class DripServer {
public:
    DripServer() : listener(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(listener, 1);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        chunk.fill('b');
    }
    ~DripServer() {
        ::close(connection);
        ::close(listener);
    }

    [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/bundle"; }

    /// Accepts the request and sends the answer's head once the request has arrived; whether it has.
    bool TryAnswer() {
        if (connection < 0) {
            connection = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
            return false;
        }
        std::array<char, 4096> request{};
        if (::recv(connection, request.data(), request.size(), MSG_DONTWAIT) <= 0) {
            return false;
        }
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 1000000000\r\n\r\n";
        ::send(connection, head.data(), head.size(), MSG_NOSIGNAL);
        return true;
    }

    void SendChunk() const { ::send(connection, chunk.data(), chunk.size(), MSG_DONTWAIT | MSG_NOSIGNAL); }

private:
    int listener;
    int connection = -1;
    int port = 0;
    std::array<char, kChunkBytes> chunk{};
};

void ReportPerFrame(benchmark::State& state, std::uint64_t allocationsBefore, std::uint64_t curlBefore) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - allocationsBefore) / frames;
    if (isCurlCounted) {
        state.counters["curl_allocs_per_frame"] = static_cast<double>(curlAllocations - curlBefore) / frames;
    }
}

// A frame of an engine whose web client has nothing to do. Goal: no allocation.
void BM_FrameWithIdleWebPump(benchmark::State& state) {
    engine::Engine engine;
    engine::WebClient client(engine, std::filesystem::temp_directory_path());
    engine.RunFrame(kFrame);
    const std::uint64_t before = AllocationCount();
    const std::uint64_t curlBefore = curlAllocations;
    for (auto _ : state) {
        engine.RunFrame(kFrame);
    }
    ReportPerFrame(state, before, curlBefore);
}
BENCHMARK(BM_FrameWithIdleWebPump);

// A frame while one download streams into a file, a 1 KiB chunk arriving every frame. Goal: no allocation of
// ours per frame.
void BM_FrameWithOneDownload(benchmark::State& state) {
    engine::Engine engine;
    engine::WebClient client(engine, std::filesystem::temp_directory_path());
    DripServer server;
    engine::WebRequestOptions options;
    options.bodyFile = std::filesystem::temp_directory_path() / ("quarry-web-bench-" + std::to_string(::getpid()));
    options.limits = engine::WebLimits::ForDownload();
    options.limits->maxBodyBytes = std::uint64_t{1} << 40;
    const auto request = client.Get(server.Url(), options);
    for (int frame = 0; frame < 10000 && !server.TryAnswer(); ++frame) {
        engine.RunFrame(kFrame);
    }
    for (int frame = 0; frame < 10; ++frame) {  // the first body bytes settle every buffer
        server.SendChunk();
        engine.RunFrame(kFrame);
    }
    const std::uint64_t before = AllocationCount();
    const std::uint64_t curlBefore = curlAllocations;
    for (auto _ : state) {
        server.SendChunk();
        engine.RunFrame(kFrame);
    }
    ReportPerFrame(state, before, curlBefore);
    state.counters["received_kib"] = static_cast<double>(request->BytesReceived()) / 1024.0;
    if (request->IsDone()) {
        state.SkipWithError(("the download ended: " + request->ErrorText()).c_str());
    }
    std::filesystem::remove(options.bodyFile);
}
BENCHMARK(BM_FrameWithOneDownload)->Iterations(kFramesMeasured);

}  // namespace

BENCHMARK_MAIN();
