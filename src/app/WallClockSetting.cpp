#include "app/WallClockSetting.hpp"

#include <charconv>
#include <cstdint>

namespace quarry {

namespace {

std::optional<std::int64_t> OffsetSeconds(std::string_view text) {
    if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) {
        return std::nullopt;
    }
    std::int64_t unit = 0;
    switch (text.back()) {
        case 's':
            unit = 1;
            break;
        case 'm':
            unit = 60;
            break;
        case 'h':
            unit = 3600;
            break;
        case 'd':
            unit = 86400;
            break;
        default:
            return std::nullopt;
    }
    const std::string_view digits = text.substr(1, text.size() - 2);
    std::int64_t amount = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    // A century of offset is far more than any test needs and keeps the sum clear of overflow.
    if (error != std::errc{} || end != digits.data() + digits.size() || amount > 36500LL * 86400) {
        return std::nullopt;
    }
    return (text[0] == '-' ? -amount : amount) * unit;
}

}  // namespace

bool WallClockSetting::IsValid(std::string_view text) {
    return OffsetSeconds(text).has_value() || (text.size() == 19 && engine::LocalDateTime::Parse(text));
}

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

}  // namespace quarry
