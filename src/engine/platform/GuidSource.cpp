/*
 * Formats two 64-bit draws, high half first, as GUID text.
 */
#include "engine/platform/GuidSource.hpp"

namespace engine {

std::string GuidSource::NewGuid() {
    std::uint64_t high = random.NextBits();
    std::uint64_t low = random.NextBits();
    // Bits 12 to 15 print as the first digit of the third group.
    high = (high & ~0xF000ull) | 0x4000ull;            // version 4
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
    low = (low & ~(0xC0ull << 56)) | (0x80ull << 56);  // variant 10xx
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    // Writes digits from the given nibble downwards: put(high, 7, 4) prints bits 31 to 16.
    auto put = [&](std::uint64_t bits, int fromNibble, int count) {
        for (int i = fromNibble; i > fromNibble - count; --i) {
            text.push_back(kHex[(bits >> (i * 4)) & 0xF]);
        }
    };
    put(high, 15, 8);
    text.push_back('-');
    put(high, 7, 4);
    text.push_back('-');
    put(high, 3, 4);
    text.push_back('-');
    put(low, 15, 4);
    text.push_back('-');
    put(low, 11, 12);
    return text;
}

}  // namespace engine
