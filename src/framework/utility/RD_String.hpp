#pragma once

#include <string>

#include "framework/utility/RuntimeDataAsset.hpp"

namespace quarry {

/// A text.
class RD_String final : public RuntimeDataAsset<std::string> {};

}  // namespace quarry
