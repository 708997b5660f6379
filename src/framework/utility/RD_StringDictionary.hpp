#pragma once

#include <string>

#include "framework/utility/RuntimeDataDictionary.hpp"

namespace quarry {

/// Texts by name.
class RD_StringDictionary final : public RuntimeDataDictionary<std::string> {};

}  // namespace quarry
