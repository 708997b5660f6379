#pragma once

#include "engine/scene/Object.hpp"

namespace quarry {

/// The forge has no signals of its own; the holder is bound like every other.
class ForgeSignals : public engine::Object {};

}  // namespace quarry
