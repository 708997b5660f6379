#pragma once

#include <memory>
#include <string>

#include "framework/bundle/IContentBundle.hpp"

namespace quarry {

/// A bundle read from its file, or why the file is no bundle.
struct BundleReadResult {
    std::shared_ptr<IContentBundle> bundle;
    std::string error;
};

}  // namespace quarry
