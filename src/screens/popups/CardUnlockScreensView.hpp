#pragma once

#include "framework/screen/MVCScreenView.hpp"

namespace quarry {

/// The screen of a manager card unlocked: a template and nothing more yet; no key, layer or flow opens it.
class CardUnlockScreensView final : public MVCScreenView<> {};

}  // namespace quarry
