#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarry {

/// A whole number written on the command line: digits only, with a leading minus for a negative one, nothing
/// around them, and within the range the option allows (never wrapped into it).
class WholeNumber {
public:
    [[nodiscard]] static std::optional<std::int64_t> Parse(std::string_view text, std::int64_t min, std::int64_t max);
    [[nodiscard]] static std::optional<std::uint64_t> Parse(std::string_view text, std::uint64_t min,
                                                            std::uint64_t max);
    /// `expected a whole number from MIN to MAX, got "TEXT"`.
    [[nodiscard]] static std::string Expectation(std::string_view min, std::string_view max, std::string_view text);
};

}  // namespace quarry
