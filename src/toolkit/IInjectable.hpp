#pragma once

#include "engine/scene/Object.hpp"

namespace toolkit {

class Injector;

/// An object the injection binder fills. It lists its members in `Inject`, base class first:
/// `void Inject(toolkit::Injector& in) override { Base::Inject(in); in.Get(gridModel); in.Get(root, CONTEXT_VIEW); }`
class IInjectable : public virtual engine::Object {
public:
    /// Order: called once the object exists, then `PostConstruct`.
    virtual void Inject(Injector& injector) { static_cast<void>(injector); }
    /// Runs once every member listed in `Inject` is set.
    virtual void PostConstruct() {}
};

}  // namespace toolkit
