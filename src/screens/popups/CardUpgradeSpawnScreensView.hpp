#pragma once

#include "framework/screen/MVCScreenView.hpp"

namespace quarry {

/// The screen of a manager card's upgrade coming in: a template and nothing more yet; no key, layer or flow opens it.
class CardUpgradeSpawnScreensView final : public MVCScreenView<> {};

}  // namespace quarry
