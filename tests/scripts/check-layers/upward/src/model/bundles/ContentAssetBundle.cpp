#include "engine/bundles/ContentBundle.hpp"
#include "tools/bundle/BundleTool.hpp"
