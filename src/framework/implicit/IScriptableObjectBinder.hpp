/*
 * Lets a caller hand over configuration assets for injection without depending on the class that
 * injects them.
 */
#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "framework/implicit/IInjectableScriptableObject.hpp"

namespace quarry {

/// Injects configuration assets.
class IScriptableObjectBinder : public virtual engine::Object {
public:
    virtual void Inject(const std::shared_ptr<IInjectableScriptableObject>& injectable) = 0;
};

}  // namespace quarry
