#pragma once

#include "engine/scene/Object.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// The signals of one context (each context binds its own instance): `Start` goes out when it is launched.
class CoreContextSignals : public virtual engine::Object {
public:
    toolkit::Signal<> Start;
};

}  // namespace quarry
