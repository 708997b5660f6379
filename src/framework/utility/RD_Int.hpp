#pragma once

#include <cstdint>

#include "framework/utility/RuntimeDataAsset.hpp"

namespace quarry {

/// A whole number.
class RD_Int final : public RuntimeDataAsset<std::int32_t> {};

}  // namespace quarry
