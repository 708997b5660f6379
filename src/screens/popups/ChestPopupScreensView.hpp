#pragma once

#include "framework/screen/MVCScreenView.hpp"

namespace quarry {

/// The screen of a chest shown before it is opened: a template and nothing more yet; no key, layer or flow opens it.
class ChestPopupScreensView final : public MVCScreenView<> {};

}  // namespace quarry
