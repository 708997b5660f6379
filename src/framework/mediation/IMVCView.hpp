#pragma once

#include "engine/scene/Object.hpp"

namespace quarry {

/// A view that can be registered with its context by hand.
class IMVCView : public virtual engine::Object {
public:
    /// Registers the view with its context, which attaches its mediators; a registered view only logs.
    virtual void Initialize() = 0;
};

}  // namespace quarry
