#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

/// The content-bundle file (see docs/content.md): one JSON object with this `format` and at most this
/// `formatVersion`; a file never larger than `kMaxBytes`, on disk or on its way from the content server.
struct ContentBundleFormat {
    static constexpr std::string_view kFormat = "quarry-bundle";
    static constexpr std::int64_t kVersion = 1;
    static constexpr std::uint64_t kMaxBytes = std::uint64_t{64} * 1024 * 1024;
    /// The kinds of object a bundle holds.
    static constexpr std::string_view kTemplateKind = "template";
    /// How deep a template's objects may nest (a top object with children is two deep).
    static constexpr std::size_t kMaxTemplateDepth = 64;
};

}  // namespace engine
