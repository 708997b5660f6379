/*
 * Checks a server address against a narrow grammar. Parse drops one trailing slash, matches the
 * scheme and gives the rest to IsAuthority, which splits host from port and tests each by its
 * characters. A path, a query or a user needs no check of its own, because '/', '?' and '@' are in
 * none of the accepted sets.
 */
#include "startup/content/ContentServerSetting.hpp"

#include <algorithm>
#include <charconv>

namespace quarry {

namespace {

bool IsHostNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool IsIpv6Character(char c) {
    return (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f') || (c >= '0' && c <= '9') || c == ':' || c == '.';
}

// Five digits make at most 99999, so from_chars cannot overflow the int. The range test then
// refuses 0 and 65536.
bool IsPort(std::string_view text) {
    if (text.empty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    int port = 0;
    std::from_chars(text.data(), text.data() + text.size(), port);
    return port >= 1 && port <= 65535;
}

/// Splits "host[:port]" and checks both; a bracketed IPv6 host keeps its brackets.
bool IsAuthority(std::string_view authority) {
    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        // A closing bracket at index 1 means "[]", a host without content.
        if (close == std::string_view::npos || close < 2) {
            return false;
        }
        const std::string_view inside = authority.substr(1, close - 1);
        if (!std::all_of(inside.begin(), inside.end(), IsIpv6Character)) {
            return false;
        }
        const std::string_view rest = authority.substr(close + 1);
        // "[::1]" ends here, "[::1]:8080" goes on with ":8080", and "[::1]x" is refused below.
        if (rest.empty()) {
            return true;
        }
        return rest.starts_with(':') && IsPort(rest.substr(1));
    }
    // The split is at the first colon, so an IPv6 address without brackets fails: "fe80::1" leaves
    // ":1" as its port.
    if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (!IsPort(port)) {
            return false;
        }
    }
    return !host.empty() && std::all_of(host.begin(), host.end(), IsHostNameCharacter);
}

}  // namespace

std::optional<std::string> ContentServerSetting::Parse(std::string_view text) {
    std::string_view address = text;
    if (address.ends_with('/')) {
        address.remove_suffix(1);
    }
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (address.starts_with(scheme) && IsAuthority(address.substr(scheme.size()))) {
            return std::string(address);
        }
    }
    return std::nullopt;
}

}  // namespace quarry
