#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/scene/Object.hpp"
#include "framework/bundle/BundleReadResult.hpp"

namespace quarry {

/// Checks a downloaded bundle file and reads it: a file of another format, a newer format version or a broken
/// object gives no bundle and the reason.
class IBundleReader : public virtual engine::Object {
public:
    /// `origin` names the file in messages (its URL).
    [[nodiscard]] virtual BundleReadResult Read(std::span<const std::byte> bytes, std::string_view origin) = 0;
};

}  // namespace quarry
