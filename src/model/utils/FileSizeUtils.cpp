#include "model/utils/FileSizeUtils.hpp"

#include <bit>
#include <cassert>
#include <stdexcept>

namespace quarry {

namespace {

/// A size rounded to a fixed number of decimals: the whole part and the decimal digits.
struct RoundedSize {
    std::uint64_t whole = 0;
    std::string fraction;
};

void AddOneInLastPlace(RoundedSize& size) {
    for (auto digit = size.fraction.rbegin(); digit != size.fraction.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    ++size.whole;
}

/// bytes / 2^shift rounded to `decimalPlaces` decimals, ties away from zero, in exact integer steps.
RoundedSize RoundedQuotient(std::uint64_t bytes, int shift, int decimalPlaces) {
    assert(shift <= 60 && "ten times the remainder must fit in 64 bits");
    const std::uint64_t mask = (std::uint64_t{1} << shift) - 1;
    RoundedSize size{bytes >> shift, {}};
    std::uint64_t remainder = bytes & mask;
    size.fraction.reserve(static_cast<std::size_t>(decimalPlaces));
    for (int place = 0; place < decimalPlaces; ++place) {
        remainder *= 10;
        size.fraction.push_back(static_cast<char>('0' + (remainder >> shift)));
        remainder &= mask;
    }
    if (shift > 0 && remainder >= (std::uint64_t{1} << (shift - 1))) {
        AddOneInLastPlace(size);
    }
    return size;
}

}  // namespace

std::string FileSizeUtils::SizeSuffix(std::int64_t value, int decimalPlaces) {
    if (decimalPlaces < 0) {
        throw std::invalid_argument("FileSizeUtils::SizeSuffix: decimalPlaces must not be negative");
    }
    if (value < 0) {
        // Negating the most negative count would overflow; its magnitude still fits unsigned.
        return "-" + UnsignedSizeSuffix(std::uint64_t{0} - static_cast<std::uint64_t>(value), decimalPlaces);
    }
    return UnsignedSizeSuffix(static_cast<std::uint64_t>(value), decimalPlaces);
}

std::string FileSizeUtils::UnsignedSizeSuffix(std::uint64_t bytes, int decimalPlaces) {
    int unit = bytes < 1024 ? 0 : (std::bit_width(bytes) - 1) / 10;
    RoundedSize size = RoundedQuotient(bytes, 10 * unit, decimalPlaces);
    if (size.whole >= 1000) {
        ++unit;
        size = RoundedQuotient(bytes, 10 * unit, decimalPlaces);
    }
    // The whole part is always below 1000 here, so a group separator never shows.
    std::string text = std::to_string(size.whole);
    if (decimalPlaces > 0) {
        text += "." + size.fraction;
    }
    return text + " " + std::string(SizeSuffixes[static_cast<std::size_t>(unit)]);
}

}  // namespace quarry
