#pragma once

#include <cstdint>

#include "toolkit/BindingName.hpp"
#include "toolkit/TypeKey.hpp"
#include "toolkit/Value.hpp"

namespace toolkit {

enum class BindingLifetime : std::uint8_t {
    PerRequest = 0,  ///< a new instance for every request
    Singleton = 1,   ///< one instance, made on the first request
    Value = 2,       ///< a value given at binding time, handed out as it is (never injected)
};

/// One entry of an injection binder: a key type and name, and how the binder answers for them.
struct Binding {
    explicit Binding(TypeKey key) : key(key) {}

    TypeKey key;
    BindingName name;
    BindingLifetime lifetime = BindingLifetime::PerRequest;
    /// Makes the concrete type, as a reference declared as the key type; null until bound to a type.
    toolkit::Value (*factory)() = nullptr;
    /// The bound value, or the single instance once made; a reference is declared as the key type, so that
    /// injecting it needs no cast.
    toolkit::Value value;
    bool isCrossContext = false;
};

}  // namespace toolkit
