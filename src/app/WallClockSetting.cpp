#include "app/WallClockSetting.hpp"

#include <cstdint>

#include "app/WholeNumber.hpp"

namespace quarry {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// A century of offset is far more than any test needs, and keeps the resolved time clear of overflow.
constexpr std::int64_t kMaxOffsetSeconds = 36525 * kSecondsPerDay;

std::optional<std::int64_t> UnitSeconds(char unit) {
    switch (unit) {
        case 's':
            return 1;
        case 'm':
            return 60;
        case 'h':
            return 3600;
        case 'd':
            return kSecondsPerDay;
        default:
            return std::nullopt;
    }
}

std::optional<std::int64_t> OffsetSeconds(std::string_view text) {
    if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> unit = UnitSeconds(text.back());
    if (!unit) {
        return std::nullopt;
    }
    // The bound applies after the unit: "+3153600000d" is as far out of range as its count of seconds.
    const std::optional<std::int64_t> amount =
        WholeNumber::Parse(text.substr(1, text.size() - 2), std::int64_t{0}, kMaxOffsetSeconds / *unit);
    if (!amount) {
        return std::nullopt;
    }
    return (text[0] == '-' ? -*amount : *amount) * *unit;
}

}  // namespace

std::optional<engine::LocalDateTime> WallClockSetting::Resolve(std::string_view text,
                                                               const engine::LocalDateTime& now) {
    if (const auto offset = OffsetSeconds(text)) {
        const std::int64_t seconds = now.ToSecondsSinceYearOne() + *offset;
        return seconds < 0 ? std::nullopt : std::optional(engine::LocalDateTime::FromSecondsSinceYearOne(seconds));
    }
    if (text.size() == 19) {
        return engine::LocalDateTime::Parse(text);
    }
    return std::nullopt;
}

std::string WallClockSetting::Expectation(std::string_view text) {
    return "expected a local time YYYY-MM-DDThh:mm:ss from the year 1 on, or an offset from now of at most 100 "
           "years such as +12h, -30m or +2d, got \"" +
           std::string(text) + "\"";
}

}  // namespace quarry
