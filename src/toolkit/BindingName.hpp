#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace toolkit {

/// The optional name of a binding: none, a number (an enum reads as its number) or a text.
/// `BindingName(1)` and an enum member of value 1 name the same binding.
class BindingName {
public:
    BindingName() = default;
    template <typename T>
    requires((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>) BindingName(T number)
        : name(static_cast<std::int64_t>(number)) {}                 // NOLINT(google-explicit-constructor)
    BindingName(std::string_view text) : name(std::string(text)) {}  // NOLINT(google-explicit-constructor)
    BindingName(const char* text) : name(std::string(text)) {}       // NOLINT(google-explicit-constructor)

    [[nodiscard]] bool IsNone() const { return std::holds_alternative<std::monostate>(name); }
    /// For messages: "" for none, the number or the text otherwise.
    [[nodiscard]] std::string ToString() const;

    /// Two none names compare without visiting the variant: most lookups are of unnamed bindings.
    bool operator==(const BindingName& other) const {
        return name.index() == other.name.index() && (IsNone() || name == other.name);
    }

private:
    std::variant<std::monostate, std::int64_t, std::string> name;
};

}  // namespace toolkit
