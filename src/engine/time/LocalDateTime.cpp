/*
 * Converts between calendar fields, a count of seconds since 0001-01-01T00:00:00, and ISO-style
 * text. Both number conversions go through a day count based on 1970, shifted by kYearOneDays.
 * Parse checks the shape of the text first and the ranges of the values after, so a returned value
 * is a real calendar date. The arithmetic knows no time zones or leap seconds: every day has 86400
 * seconds.
 */
#include "engine/time/LocalDateTime.hpp"

#include <charconv>
#include <cstdio>

namespace engine {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 of a civil date (H. Hinnant's algorithm), and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day falls at the year's end.
    y -= m <= 2 ? 1 : 0;
    // Division truncates towards zero, so negative years are shifted first to round down: year -1
    // gives era -1, not 0. That keeps yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Gives the day within the March-based year, from 0: 1 March gives 0 and 1 January gives (153
    // * 10 + 2) / 5 + 0 = 306. The -3 becomes unsigned and wraps, but the sum comes out right.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // The March-based month, 0 for March to 11 for February. Day 306 gives 1532 / 153 = 10, then
    // day 306 - 306 + 1 = 1 and month 10 - 9 = 1: 1 January, which belongs to the next civil year.
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0));
}

// Comes to 306 - 719468 = -719162, the days from 1970-01-01 back to 0001-01-01.
const std::int64_t kYearOneDays = DaysFromCivil(1, 1, 1);

bool ReadNumber(std::string_view text, std::size_t at, std::size_t width, int& out) {
    if (at + width > text.size()) {
        return false;
    }
    // from_chars would accept a leading minus and stop quietly at the first other character, so
    // each character must be a digit before it runs.
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return std::from_chars(text.data() + at, text.data() + at + width, out).ec == std::errc{};
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the array unchecked.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidOffset(std::string_view rest) {
    if (rest.empty() || rest == "Z") {
        return true;
    }
    int hours = 0;
    int minutes = 0;
    return rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && ReadNumber(rest, 1, 2, hours) && rest[3] == ':' &&
           ReadNumber(rest, 4, 2, minutes);
}

}  // namespace

std::int64_t LocalDateTime::ToSecondsSinceYearOne() const {
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kYearOneDays;
    return days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromSecondsSinceYearOne(std::int64_t seconds) {
    std::int64_t days = seconds / kSecondsPerDay;
    std::int64_t rest = seconds % kSecondsPerDay;
    // The remainder takes the sign of the dividend. For -1 second, days is 0 and rest is -1;
    // borrowing a day gives day -1 and rest 86399, which is 23:59:59 of the day before.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    LocalDateTime result;
    CivilFromDays(days + kYearOneDays, result.year, result.month, result.day);
    result.hour = static_cast<int>(rest / 3600);
    result.minute = static_cast<int>(rest % 3600 / 60);
    result.second = static_cast<int>(rest % 60);
    return result;
}

std::string LocalDateTime::ToText() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buffer;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    LocalDateTime t;
    // ReadNumber checks its own bounds, but the direct character reads rely on the length test
    // standing before them.
    const bool shapeOk = ReadNumber(text, 0, 4, t.year) && text.size() >= 19 && text[4] == '-' &&
                         ReadNumber(text, 5, 2, t.month) && text[7] == '-' && ReadNumber(text, 8, 2, t.day) &&
                         text[10] == 'T' && ReadNumber(text, 11, 2, t.hour) && text[13] == ':' &&
                         ReadNumber(text, 14, 2, t.minute) && text[16] == ':' && ReadNumber(text, 17, 2, t.second);
    if (!shapeOk) {
        return std::nullopt;
    }
    // A fraction needs at least one digit after the point and is dropped, not rounded. An offset
    // is checked for its shape only and does not shift the time: "10:00:00+02:00" stays hour 10.
    std::string_view rest = text.substr(19);
    if (!rest.empty() && rest[0] == '.') {
        std::size_t digits = 1;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
            ++digits;
        }
        if (digits == 1) {
            return std::nullopt;
        }
        rest.remove_prefix(digits);
    }
    if (!IsValidOffset(rest)) {
        return std::nullopt;
    }
    // The month's range is tested before DaysInMonth is called, and && stops there for a month
    // such as 13. The lower bounds of the time fields need no test, since ReadNumber takes no
    // sign.
    const bool valuesOk = t.year >= 1 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
                          t.day <= DaysInMonth(t.year, t.month) && t.hour <= 23 && t.minute <= 59 && t.second <= 59;
    if (!valuesOk) {
        return std::nullopt;
    }
    return t;
}

}  // namespace engine
