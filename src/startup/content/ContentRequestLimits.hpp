#pragma once

#include "engine/web/WebLimits.hpp"

namespace quarry {

/// The time limits and size caps of the content requests: the engine's own unless a test shortens them.
struct ContentRequestLimits {
    /// The fetch and the HEAD of a download.
    engine::WebLimits request = engine::WebLimits::ForSmallRequest();
    /// A bundle streamed into its file.
    engine::WebLimits download = engine::WebLimits::ForDownload();
};

}  // namespace quarry
