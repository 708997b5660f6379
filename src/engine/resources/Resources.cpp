/*
 * Reads text resources below one root folder shared by the whole process. Load checks the path and
 * reads the file at once; LoadAsync runs the same Load at the start of the next frame and
 * completes the request it handed out. Failures come back as nothing, and only a refused path is
 * logged here.
 */
#include "engine/resources/Resources.hpp"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/loop/NextFrameStart.hpp"
#include "engine/resources/ResourceRequest.hpp"

namespace engine {

std::optional<std::string> Resources::Load(std::string_view path) {
    const std::filesystem::path relative{std::string(path) + std::string(kExtension)};
    // Has to come before the join below, since joining an absolute path would replace the root.
    if (!IsInsideRoot(relative)) {
        Log::Error("Resources", "refusing a path outside the resource folder: " + std::string(path));
        return std::nullopt;
    }
    const std::filesystem::path file = Root() / relative;
    std::error_code error;
    // With an error_code a failed lookup gives false instead of throwing. Folders are turned away
    // here too.
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) {
        return std::nullopt;
    }
    return text;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest>(std::string(path));
    // The lambda shares ownership, so the request survives until the read even if the caller drops
    // it. The root used is the one set when the read happens.
    RunAtNextFrameStart(Engine::Current(), [request] { request->Complete(Load(request->Path())); });
    return request;
}

const std::filesystem::path& Resources::Root() {
    return MutableRoot();
}

// Returns the previous root, so that a caller can put it back.
std::filesystem::path Resources::SetRoot(std::filesystem::path root) {
    return std::exchange(MutableRoot(), std::move(root));
}

bool Resources::IsInsideRoot(const std::filesystem::path& relative) {
    if (relative.has_root_name() || relative.has_root_directory()) {
        return false;
    }
    for (const std::filesystem::path& part : relative) {
        // Compares whole parts, so "a/../b" is refused although it stays inside, while "a..b"
        // passes.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::filesystem::path& Resources::MutableRoot() {
    static std::filesystem::path root = std::filesystem::path(QUARRY_CONTENT_DIR) / "Resources";
    return root;
}

}  // namespace engine
