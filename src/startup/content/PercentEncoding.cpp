/*
 * Both public methods run the same byte loop and differ only in whether a slash passes through.
 */
#include "startup/content/PercentEncoding.hpp"

#include <array>

namespace quarry {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string PercentEncoding::EncodeComponent(std::string_view text) {
    return Encode(text, false);
}

std::string PercentEncoding::EncodePath(std::string_view path) {
    return Encode(path, true);
}

std::string PercentEncoding::Encode(std::string_view text, bool keepSlash) {
    static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string encoded;
    encoded.reserve(text.size());
    for (const char character : text) {
        // Where char is signed, a byte such as 0xE9 would be negative and its shifted value could
        // not index the table.
        const auto c = static_cast<unsigned char>(character);
        if (IsUnreserved(c) || (keepSlash && c == '/')) {
            encoded += character;
        } else {
            // High digit first: a blank, 0x20, becomes "%20". A "%" becomes "%25", so encoding a
            // text twice changes it again.
            encoded += '%';
            encoded += kHex[c >> 4U];
            encoded += kHex[c & 0x0FU];
        }
    }
    return encoded;
}

}  // namespace quarry
