#pragma once

#include <memory>
#include <string>

#include "toolkit/IInjectable.hpp"

namespace quarry {

class MVCContext;

/// A scene component that owns a context; views find their context through the first one among their parents.
class IMVCRoot : public virtual toolkit::IInjectable {
public:
    /// The root object's name.
    [[nodiscard]] virtual std::string name() const = 0;
    [[nodiscard]] virtual bool requiresContext() const = 0;
    virtual void SetRequiresContext(bool isRequired) = 0;
    [[nodiscard]] virtual bool registeredWithContext() const = 0;
    virtual void SetRegisteredWithContext(bool registered) = 0;
    [[nodiscard]] virtual bool autoRegisterWithContext() const = 0;
    [[nodiscard]] virtual bool enabled() const = 0;
    [[nodiscard]] virtual bool shouldRegister() const = 0;
    /// The context; made on the first read when there is none yet.
    [[nodiscard]] virtual const std::shared_ptr<MVCContext>& context() = 0;
    virtual void SetContext(std::shared_ptr<MVCContext> newContext) = 0;
};

}  // namespace quarry
