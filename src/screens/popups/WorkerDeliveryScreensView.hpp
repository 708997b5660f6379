#pragma once

#include "framework/screen/MVCScreenView.hpp"

namespace quarry {

/// The screen of a worker delivered to a station: a template and nothing more yet; no key, layer or flow opens it.
class WorkerDeliveryScreensView final : public MVCScreenView<> {};

}  // namespace quarry
