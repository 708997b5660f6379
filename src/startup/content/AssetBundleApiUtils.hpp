#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine/Routine.hpp"
#include "model/enums/GameWorkspace.hpp"

namespace engine {
class WebClient;
class WebRequest;
}  // namespace engine

namespace quarry {

class AssetBundleFetchResult;
class ContentServerSetting;
class ContentServices;

/// The content server as the game uses it.
class AssetBundleApiUtils {
public:
    using FetchCallback = std::function<void(std::shared_ptr<AssetBundleFetchResult>)>;

    AssetBundleApiUtils() = delete;

    /// POSTs `body` (UTF-8 JSON) to base + "/assetBundle/fetch" within the engine's limits of a small request and
    /// calls `callback` with the checked answer once it is there. A request that fails, an answer whose status is
    /// not 2xx and an answer that `AssetBundleFetchResult::Read` refuses are one error line each, and the
    /// callback is given nothing.
    [[nodiscard]] static engine::Routine FetchRequest(std::shared_ptr<const ContentServices> services,
                                                      std::shared_ptr<const ContentServerSetting> server,
                                                      std::string body, FetchCallback callback);
    /// base + "/assetBundle/download/?workspace=<lower-case name>&asset_bundle_id=<id>", both values
    /// percent-encoded: no id can change the query. The same address answers HEAD (size) and GET (bytes).
    [[nodiscard]] static std::string GetDownloadURL(const ContentServerSetting& server, GameWorkspace workspace,
                                                    std::string_view assetBundleId);

private:
    /// The checked answer, or nothing after one error line.
    [[nodiscard]] static std::shared_ptr<AssetBundleFetchResult> ReadAnswer(const engine::WebRequest& request);
};

}  // namespace quarry
