/*
 * Starts a web GET under the download limits and hands the request to a `WebBundleDownload`, which
 * reports its progress and outcome.
 */
#include "framework/bundle/WebBundleLoader.hpp"

#include <string>

#include "engine/web/WebClient.hpp"
#include "engine/web/WebLimits.hpp"
#include "engine/web/WebRequestOptions.hpp"
#include "framework/bundle/WebBundleDownload.hpp"

namespace quarry {

// `version` plays no part in the request.
std::shared_ptr<IBundleDownload> WebBundleLoader::Download(std::string_view url, std::uint32_t /*version*/) {
    engine::WebRequestOptions options;
    options.limits = engine::WebLimits::ForDownload();
    return std::make_shared<WebBundleDownload>(client.Get(std::string(url), std::move(options)));
}

}  // namespace quarry
