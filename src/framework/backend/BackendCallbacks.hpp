#pragma once

#include <cstdint>
#include <functional>

namespace quarry {

/// Called when an answer arrives for a listened command.
using ExtensionCallback = std::function<void()>;
/// Called with the progress of a transfer, as the server layer counts it.
using ProgressCallback = std::function<void(std::int64_t progress)>;

}  // namespace quarry
