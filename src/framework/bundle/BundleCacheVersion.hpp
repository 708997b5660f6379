#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quarry {

/// The bundle cache's version number of an application version text: up to three dot-parts, major.minor.patch,
/// each kept in its own bits (major and minor below 1024, patch below 2048), so "1.2.3", "12.3" and "1.23" all
/// differ. A missing part counts as 0 ("1.2" is "1.2.0").
class BundleCacheVersion {
public:
    static constexpr std::uint32_t kMajorLimit = 1024;
    static constexpr std::uint32_t kMinorLimit = 1024;
    static constexpr std::uint32_t kPatchLimit = 2048;

    /// Nothing for a text that is not one to three dot-separated decimal numbers within their limits.
    [[nodiscard]] static std::optional<std::uint32_t> FromApplicationVersion(std::string_view version);
};

}  // namespace quarry
