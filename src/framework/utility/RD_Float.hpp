#pragma once

#include "framework/utility/RuntimeDataAsset.hpp"

namespace quarry {

/// A number.
class RD_Float final : public RuntimeDataAsset<float> {};

}  // namespace quarry
