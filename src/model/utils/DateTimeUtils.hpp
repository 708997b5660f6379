#pragma once

#include <chrono>
#include <string>

namespace quarry {

/// The short text form of a time span: "1h 5m", "4m 0s", "42s".
class DateTimeUtils {
public:
    DateTimeUtils() = delete;

    /// Hours and minutes, else minutes and seconds, else seconds; whole days are left out.
    [[nodiscard]] static std::string Format(std::chrono::milliseconds timeSpan);
};

}  // namespace quarry
