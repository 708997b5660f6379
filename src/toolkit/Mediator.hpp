#pragma once

#include "engine/scene/Component.hpp"
#include "toolkit/MediatorCore.hpp"

namespace toolkit {

/// The base of every view mediator: a component on the view's object (hooks and listeners: see MediatorCore).
/// A mediator lists its listeners once, through `Listen` in its `OnRegister`; `OnRemove` takes them all off, and
/// so does the component's destruction, for a mediator that goes without its `OnRemove`.
class Mediator : public engine::Component, public MediatorCore {
protected:
    void OnDestroy() override;
};

}  // namespace toolkit
