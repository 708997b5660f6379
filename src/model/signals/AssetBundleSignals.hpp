#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Content bundle downloads.
class AssetBundleSignals : public engine::Object {
public:
    /// The content server has said which bundles to fetch.
    toolkit::Signal<std::shared_ptr<AssetBundleFetchResult>> DownloadAssetBundles;
    /// (bundle id)
    toolkit::Signal<std::string> AssetBundleDownloadStarted;
    /// Every bundle is ready.
    toolkit::Signal<> AssetBundleDownloadFinished;
};

}  // namespace quarry
