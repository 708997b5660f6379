#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace toolkit {

namespace detail {

struct TypeTag {
    std::string_view qualifiedName;
};

/// The compiler's spelling of T, read from this function's own signature, which needs only a declaration of T.
template <typename T>
constexpr std::string_view QualifiedNameOf() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t start = signature.find(marker) + marker.size();
    // g++ lists further aliases after a ';', clang closes the list with ']'.
    constexpr std::size_t semicolon = signature.find(';', start);
    constexpr std::size_t end = semicolon != std::string_view::npos ? semicolon : signature.rfind(']');
    return signature.substr(start, end - start);
}

/// One object per type; its address is the type's key in every translation unit.
template <typename T>
inline constexpr TypeTag kTypeTag{QualifiedNameOf<T>()};

}  // namespace detail

/// A type's identity that needs only its declaration: screens, commands and bindings can be keyed by types that
/// are complete in a higher layer only. Comparing and hashing cost a pointer.
class TypeKey {
public:
    template <typename T>
    [[nodiscard]] static constexpr TypeKey Of() noexcept {
        return TypeKey(&detail::kTypeTag<std::remove_cv_t<T>>);
    }

    /// As people read it: namespaces stripped, template arguments kept. For log lines.
    [[nodiscard]] std::string Name() const;

    [[nodiscard]] std::size_t Hash() const noexcept { return std::hash<const void*>{}(tag); }

    friend constexpr bool operator==(TypeKey, TypeKey) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(TypeKey left, TypeKey right) noexcept {
        return std::compare_three_way{}(left.tag, right.tag);
    }

private:
    constexpr explicit TypeKey(const detail::TypeTag* tag) noexcept : tag(tag) {}

    const detail::TypeTag* tag;
};

}  // namespace toolkit

template <>
struct std::hash<toolkit::TypeKey> {
    std::size_t operator()(toolkit::TypeKey key) const noexcept { return key.Hash(); }
};
