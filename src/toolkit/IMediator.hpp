#pragma once

#include "engine/scene/Object.hpp"

namespace toolkit {

/// What the mediation binder drives on a view's mediator.
/// Order: PreRegister, then injection, then OnRegister when the view registers; OnRemove when it goes;
/// OnEnabled / OnDisabled as the view is enabled and disabled.
class IMediator : public virtual engine::Object {
public:
    virtual void PreRegister() = 0;
    virtual void OnRegister() = 0;
    virtual void OnRemove() = 0;
    virtual void OnEnabled() = 0;
    virtual void OnDisabled() = 0;
};

}  // namespace toolkit
