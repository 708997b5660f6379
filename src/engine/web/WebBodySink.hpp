#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Where an answer's body goes as it arrives: a request's memory or a file, never past its cap.
class WebBodySink {
public:
    WebBodySink(std::vector<std::byte>& memory, std::uint64_t cap) : memory(memory), cap(cap) {}
    ~WebBodySink();
    WebBodySink(const WebBodySink&) = delete;
    WebBodySink& operator=(const WebBodySink&) = delete;

    /// Streams into `file` (created, or emptied) instead of memory; false, with `Error()` set, when it cannot.
    bool OpenFile(const std::filesystem::path& file);
    /// False, with `Error()` set, once the bytes pass the cap or the disk refuses them; later calls stay false.
    bool Append(std::span<const std::byte> bytes);
    /// Closes the file; false, with `Error()` set, when its last bytes could not be written.
    bool Close();
    /// Empty until something failed.
    [[nodiscard]] const std::string& Error() const { return error; }

private:
    std::vector<std::byte>& memory;
    std::uint64_t cap;
    std::uint64_t size = 0;
    std::filesystem::path file;
    int descriptor = -1;
    std::string error;
};

}  // namespace engine
