#pragma once

#include "engine/scene/Object.hpp"

namespace toolkit {

/// Name of the dispatcher that a cross-context capable context binds next to its bridge.
inline constexpr int kCrossContextDispatcher = 3;

/// Carries chosen events between contexts. Bound in every context; nothing in the game relays events through it.
class ICrossContextBridge : public virtual engine::Object {};

}  // namespace toolkit
