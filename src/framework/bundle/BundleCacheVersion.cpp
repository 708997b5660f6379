/*
 * Packs a dotted version into one number that orders by major, then minor, then patch.
 * FromApplicationVersion cuts one part at a time off the front, and ReadPart checks it before it
 * is shifted into place.
 */
#include "framework/bundle/BundleCacheVersion.hpp"

#include <array>
#include <charconv>
#include <cstddef>

namespace quarry {

namespace {

constexpr std::array<std::uint32_t, 3> kLimits{BundleCacheVersion::kMajorLimit, BundleCacheVersion::kMinorLimit,
                                               BundleCacheVersion::kPatchLimit};
// Patch fills bits 0 to 10, minor 11 to 20 and major 21 to 30, so limits and shifts must change
// together. "1.2.3" gives 2097152 + 4096 + 3 = 2101251.
constexpr std::array<std::uint32_t, 3> kShifts{21, 11, 0};

/// One dot-part: digits only, within its limit.
std::optional<std::uint32_t> ReadPart(std::string_view part, std::uint32_t limit) {
    if (part.empty()) {
        return std::nullopt;
    }
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // from_chars stops at the first non-digit, so the end check is what refuses "3b".
    if (error != std::errc() || end != part.data() + part.size() || number >= limit) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::optional<std::uint32_t> BundleCacheVersion::FromApplicationVersion(std::string_view version) {
    std::uint32_t packed = 0;
    for (std::size_t index = 0; index < kLimits.size(); ++index) {
        const std::size_t dot = version.find('.');
        const std::optional<std::uint32_t> part = ReadPart(version.substr(0, dot), kLimits[index]);
        if (!part) {
            return std::nullopt;
        }
        packed |= *part << kShifts[index];
        if (dot == std::string_view::npos) {
            return packed;
        }
        // After "1." nothing is left, and ReadPart refuses the empty part on the next pass.
        version.remove_prefix(dot + 1);
    }
    // A fourth part.
    return std::nullopt;
}

}  // namespace quarry
