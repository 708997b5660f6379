#pragma once

#include <string>
#include <string_view>

namespace quarry {

/// URL percent-encoding: every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") becomes "%XX".
class PercentEncoding {
public:
    PercentEncoding() = delete;

    /// For one query value: "&", "#", "/", "=" and blanks are all encoded, so the value cannot end early.
    [[nodiscard]] static std::string EncodeComponent(std::string_view text);
    /// For a path: the same, but "/" kept.
    [[nodiscard]] static std::string EncodePath(std::string_view path);

private:
    [[nodiscard]] static std::string Encode(std::string_view text, bool keepSlash);
};

}  // namespace quarry
