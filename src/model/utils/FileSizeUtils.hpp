#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quarry {

/// Byte counts as text for downloads: "500.0 bytes", "1.5 KB", "-2.0 MB".
class FileSizeUtils {
public:
    FileSizeUtils() = delete;

    static constexpr std::array<std::string_view, 9> SizeSuffixes{"bytes", "KB", "MB", "GB", "TB",
                                                                  "PB",    "EB", "ZB", "YB"};

    /// The size in the largest unit of 1024 that keeps it below 1000 once rounded, with exactly `decimalPlaces`
    /// decimals (ties away from zero) and '.' as the decimal point.
    /// Warning: throws std::invalid_argument for a negative `decimalPlaces`.
    [[nodiscard]] static std::string SizeSuffix(std::int64_t value, int decimalPlaces);

private:
    [[nodiscard]] static std::string UnsignedSizeSuffix(std::uint64_t bytes, int decimalPlaces);
};

}  // namespace quarry
