#pragma once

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

/// What the binder hands out for a key: a shared reference for an object type, a copy otherwise.
template <typename TKey>
using InstanceOf = std::conditional_t<kIsObjectType<TKey>, std::shared_ptr<TKey>, TKey>;

}  // namespace toolkit
