#pragma once

#include "framework/screen/MVCScreenView.hpp"

namespace quarry {

/// The screen of a manager card shown on its own: a template and nothing more yet; no key, layer or flow opens it.
class CardPopupScreensView final : public MVCScreenView<> {};

}  // namespace quarry
