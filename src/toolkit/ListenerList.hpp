#pragma once

#include "engine/events/ListenerList.hpp"

namespace toolkit {

// Signals keep their listeners in the engine's one listener list.
using engine::ListenerId;
using engine::ListenerList;
using engine::MethodKey;
using engine::MethodKeyOf;

}  // namespace toolkit
