#pragma once

#include <memory>

namespace engine {

/// The one root of every reference type: scene components, toolkit objects and game records alike.
/// Interfaces derive from it virtually, so a single `shared_from_this()` serves every base.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
    virtual ~Object();
};

/// `shared_from_this()` typed as the caller's own class.
/// Warning: the object must already be owned by a `std::shared_ptr`.
template <typename T>
[[nodiscard]] std::shared_ptr<T> SharedFrom(T* self) {
    return std::dynamic_pointer_cast<T>(self->shared_from_this());
}

template <typename T>
[[nodiscard]] std::shared_ptr<const T> SharedFrom(const T* self) {
    return std::dynamic_pointer_cast<const T>(self->shared_from_this());
}

}  // namespace engine
