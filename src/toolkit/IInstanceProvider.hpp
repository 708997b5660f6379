#pragma once

#include "engine/scene/Object.hpp"
#include "toolkit/BindingName.hpp"
#include "toolkit/TypeKey.hpp"
#include "toolkit/Value.hpp"

namespace toolkit {

/// Hands out what is bound for a key and name; the injection binder is one.
class IInstanceProvider : public virtual engine::Object {
public:
    /// Warning: throws InjectionException when nothing is bound for the key and name.
    [[nodiscard]] virtual Value GetValue(TypeKey key, const BindingName& name = {}) = 0;
};

}  // namespace toolkit
