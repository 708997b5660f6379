#include "engine/bundles/ContentBundleWriter.hpp"
#include "model/enums/AssetBundleType.hpp"
#include "startup/GameComponents.hpp"
#include "tools/bundle/BundlePacker.hpp"
