#pragma once

#include <cstdint>

#include "framework/utility/RuntimeDataDictionary.hpp"

namespace quarry {

/// Whole numbers by name.
class RD_IntDictionary final : public RuntimeDataDictionary<std::int32_t> {};

}  // namespace quarry
