#include "tools/bundle/BundleTool.hpp"
#include "app/Application.hpp"
