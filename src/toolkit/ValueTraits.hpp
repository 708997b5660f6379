#pragma once

#include <limits>
#include <memory>
#include <type_traits>

#include "engine/scene/Object.hpp"

namespace toolkit {

namespace detail {
template <typename T>
struct SharedElement {
    using type = void;
};
template <typename T>
struct SharedElement<std::shared_ptr<T>> {
    using type = T;
};
}  // namespace detail

/// Whether T is a reference to a toolkit object (`std::shared_ptr` of an `engine::Object` type).
template <typename T>
inline constexpr bool kIsReference = !std::is_void_v<typename detail::SharedElement<T>::type>;

/// Whether T is itself an object type (derives from `engine::Object`).
template <typename T>
inline constexpr bool kIsObjectType = std::is_base_of_v<engine::Object, T>;

/// The key under which a member or argument of type T is bound or offered: the object type of a reference,
/// the type itself otherwise.
template <typename T>
using KeyTypeOf = std::conditional_t<kIsReference<T>, typename detail::SharedElement<T>::type, T>;

/// Whether T counts as a number when values are handed on: the arithmetic types except bool and the character
/// types.
template <typename T>
inline constexpr bool kIsNumber =
    std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
    !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

namespace detail {
template <typename From, typename To>
constexpr bool HoldsEveryValue() {
    using FromLimits = std::numeric_limits<From>;
    using ToLimits = std::numeric_limits<To>;
    if constexpr (!kIsNumber<From> || !kIsNumber<To>) {
        return false;
    } else if constexpr (std::is_floating_point_v<From>) {
        return std::is_floating_point_v<To> && ToLimits::digits >= FromLimits::digits &&
               ToLimits::max_exponent >= FromLimits::max_exponent;
    } else if constexpr (std::is_floating_point_v<To>) {
        // Every integer reaches a double, the game's type for currency and power, as an amount read from a save
        // or a count does; a float only takes the integers it holds exactly.
        return std::is_same_v<To, double> || ToLimits::digits >= FromLimits::digits;
    } else {
        return (std::is_signed_v<To> || std::is_unsigned_v<From>)&&ToLimits::digits >= FromLimits::digits;
    }
}
}  // namespace detail

/// Whether a number of type From reaches a parameter of type To when handed on: when To holds every value of From
/// exactly, and every integer to a double. An int32 reaches an int64 or a double, an int64 a double, a uint16 an
/// int32, an int16 a float; a double never reaches a float, an int64 no int32, a signed number never an unsigned
/// one, and an int32 no float (above 2^24 it would round).
template <typename From, typename To>
inline constexpr bool kIsWidening = detail::HoldsEveryValue<From, To>();

/// What the binder hands out for a key: a shared reference for an object type, a copy otherwise.
template <typename TKey>
using InstanceOf = std::conditional_t<kIsObjectType<TKey>, std::shared_ptr<TKey>, TKey>;

}  // namespace toolkit
