/*
 * Turns command-line text into a number through one template shared by the signed and the unsigned
 * overload, and words the message for a refused text.
 */
#include "app/WholeNumber.hpp"

#include <charconv>
#include <system_error>

namespace quarry {

namespace {

template <typename Number>
std::optional<Number> ParseInRange(std::string_view text, Number min, Number max) {
    Number value{};
    const char* end = text.data() + text.size();
    // Digits too large for the type set an error instead of wrapping, and a minus sign is refused
    // for the unsigned type. Comparing `stop` with `end` refuses trailing text: "12x" stops at the
    // x.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::int64_t> WholeNumber::Parse(std::string_view text, std::int64_t min, std::int64_t max) {
    return ParseInRange(text, min, max);
}

std::optional<std::uint64_t> WholeNumber::Parse(std::string_view text, std::uint64_t min, std::uint64_t max) {
    return ParseInRange(text, min, max);
}

std::string WholeNumber::Expectation(std::string_view min, std::string_view max, std::string_view text) {
    return "expected a whole number from " + std::string(min) + " to " + std::string(max) + ", got \"" +
           std::string(text) + "\"";
}

}  // namespace quarry
