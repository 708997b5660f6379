#pragma once

#include "framework/utility/RuntimeDataAsset.hpp"

namespace quarry {

/// A flag.
class RD_Bool final : public RuntimeDataAsset<bool> {};

}  // namespace quarry
