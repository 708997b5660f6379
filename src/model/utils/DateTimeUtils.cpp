/*
 * Turns a time span into short text showing at most its two largest units.
 */
#include "model/utils/DateTimeUtils.hpp"

namespace quarry {

std::string DateTimeUtils::Format(std::chrono::milliseconds timeSpan) {
    // Each unit is cut to its own range: 90,061 seconds is 25 hours, 1501 minutes, giving "1h 1m".
    const auto hours = duration_cast<std::chrono::hours>(timeSpan).count() % 24;
    const auto minutes = duration_cast<std::chrono::minutes>(timeSpan).count() % 60;
    const auto seconds = duration_cast<std::chrono::seconds>(timeSpan).count() % 60;
    if (hours > 0) {
        return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
    }
    if (minutes > 0) {
        return std::to_string(minutes) + "m " + std::to_string(seconds) + "s";
    }
    return std::to_string(seconds) + "s";
}

}  // namespace quarry
