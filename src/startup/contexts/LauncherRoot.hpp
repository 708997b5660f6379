#pragma once

#include "framework/context/MVCContextRoot.hpp"
#include "startup/contexts/LauncherContext.hpp"

namespace quarry {

/// The root of the launcher context, destroyed when the launch is over; never the scene's first root.
class LauncherRoot final : public MVCContextRoot<LauncherContext> {};

}  // namespace quarry
