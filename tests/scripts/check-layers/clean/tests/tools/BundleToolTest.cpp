#include "support/TempFolder.hpp"
#include "tools/bundle/BundleTool.hpp"
