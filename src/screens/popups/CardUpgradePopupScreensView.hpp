#pragma once

#include "framework/screen/MVCScreenView.hpp"

namespace quarry {

/// The screen of a manager card's upgrade offer: a template and nothing more yet; no key, layer or flow opens it.
class CardUpgradePopupScreensView final : public MVCScreenView<> {};

}  // namespace quarry
