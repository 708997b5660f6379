#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/scene/Object.hpp"
#include "toolkit/BindingName.hpp"
#include "toolkit/Value.hpp"

namespace toolkit {

enum class BindingLifetime : std::uint8_t {
    PerRequest = 0,  ///< a new instance for every request
    Singleton = 1,   ///< one instance, made on the first request
    Value = 2,       ///< a value given at binding time, handed out as it is (never injected)
};

/// One entry of an injection binder: a key type and name, and how the binder answers for them.
struct Binding {
    const std::type_info* keyType = nullptr;
    BindingName name;
    BindingLifetime lifetime = BindingLifetime::PerRequest;
    std::function<std::shared_ptr<engine::Object>()> factory;  ///< makes the concrete type; empty until bound to one
    toolkit::Value value;                                      ///< the bound value, or the single instance once made
    bool isCrossContext = false;
};

}  // namespace toolkit
