#pragma once

#include "framework/context/MVCContextRoot.hpp"
#include "startup/contexts/UIContext.hpp"

namespace quarry {

/// The root of the UI context; the screen manager sits on a child of it.
class UIRoot final : public MVCContextRoot<UIContext> {};

}  // namespace quarry
