#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/web/WebHeader.hpp"
#include "engine/web/WebLimits.hpp"

namespace engine {

/// What a request sends besides its method and address, and where its answer goes.
struct WebRequestOptions {
    std::vector<WebHeader> headers;
    /// Streams the body into this file (created, or emptied first) instead of memory.
    /// Warning: after a failure the file holds whatever arrived; stream into a temporary file and rename it into
    /// place on success (`Files::TemporaryPathBeside`, `Files::RenameOver`).
    std::filesystem::path bodyFile;
    /// Nothing for the defaults of the body's destination: `WebLimits::ForSmallRequest` in memory,
    /// `WebLimits::ForDownload` into a file.
    std::optional<WebLimits> limits;

    [[nodiscard]] WebLimits EffectiveLimits() const {
        return limits.value_or(bodyFile.empty() ? WebLimits::ForSmallRequest() : WebLimits::ForDownload());
    }
};

}  // namespace engine
