#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Object.hpp"

namespace quarry {

/// The content server's base address ("http://127.0.0.1:8080"), or none: the game then plays on its shipped and
/// cached bundles and sends nothing.
class ContentServerSetting : public engine::Object {
public:
    ContentServerSetting() = default;
    explicit ContentServerSetting(std::string baseUrl) : baseUrl(std::move(baseUrl)) {}

    /// "http" or "https", "://", a host (a name, an IPv4 address or a bracketed IPv6 one) and an optional port
    /// from 1 to 65535; a trailing "/" is dropped. Nothing for anything else (a path, a query, a user, blanks).
    [[nodiscard]] static std::optional<std::string> Parse(std::string_view text);

    [[nodiscard]] bool IsSet() const { return !baseUrl.empty(); }
    [[nodiscard]] const std::string& BaseUrl() const { return baseUrl; }

private:
    std::string baseUrl;
};

}  // namespace quarry
