#pragma once

#include <string>

#include "toolkit/IInjectable.hpp"

namespace quarry {

/// A configuration asset whose members are injected, through the configuration-asset context.
class IInjectableScriptableObject : public virtual toolkit::IInjectable {
public:
    [[nodiscard]] virtual std::string name() const = 0;
    [[nodiscard]] virtual bool requiresContext() const = 0;
    virtual void SetRequiresContext(bool required) = 0;
    [[nodiscard]] virtual bool registeredWithContext() const = 0;
    virtual void SetRegisteredWithContext(bool registered) = 0;
    /// An asset that registers by itself is injected once, however often it is handed in.
    [[nodiscard]] virtual bool autoRegisterWithContext() const = 0;
    /// False: the asset is left alone.
    [[nodiscard]] virtual bool shouldRegister() const = 0;
};

}  // namespace quarry
