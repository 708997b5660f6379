#include "tools/bundle/BundleTool.hpp"
