/*
 * Talks to the content server: one routine posts a JSON body and hands the checked answer to a
 * callback, and one function builds a bundle's download address. The routine suspends until the
 * web request has finished, then ReadAnswer turns that request into a result or a null pointer. A
 * failure reaches the callback the same way as a success, so the null is all that tells them
 * apart. No state is kept between calls.
 */
#include "startup/content/AssetBundleApiUtils.hpp"

#include <cstddef>
#include <span>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/web/WebClient.hpp"
#include "engine/web/WebRequest.hpp"
#include "startup/content/AssetBundleFetchResult.hpp"
#include "startup/content/AssetBundleUtils.hpp"
#include "startup/content/ContentServerSetting.hpp"
#include "startup/content/ContentServices.hpp"
#include "startup/content/PercentEncoding.hpp"

namespace quarry {

namespace {

constexpr std::string_view kSender = "AssetBundleApiUtils";

// Copies the bytes as they are and converts nothing, so the text must already be UTF-8.
std::vector<std::byte> Utf8Bytes(std::string_view text) {
    const auto bytes = std::as_bytes(std::span(text.data(), text.size()));
    return {bytes.begin(), bytes.end()};
}

}  // namespace

// The parameters are taken by value so that the coroutine's frame owns them. References could
// dangle once the caller has returned.
engine::Routine AssetBundleApiUtils::FetchRequest(std::shared_ptr<const ContentServices> services,
                                                  std::shared_ptr<const ContentServerSetting> server, std::string body,
                                                  FetchCallback callback) {
    engine::WebRequestOptions options;
    options.headers = {{"Content-Type", "application/json"}, {"cache-control", "no-cache"}};
    options.limits = services->RequestLimits();
    const std::shared_ptr<engine::WebRequest> request =
        services->Web().Post(server->BaseUrl() + "/assetBundle/fetch", Utf8Bytes(body), std::move(options));
    co_await engine::WaitForOperation(request);
    std::shared_ptr<AssetBundleFetchResult> result = ReadAnswer(*request);
    // An empty callback is allowed: the answer is still checked and its errors logged.
    if (callback) {
        callback(std::move(result));
    }
}

std::shared_ptr<AssetBundleFetchResult> AssetBundleApiUtils::ReadAnswer(const engine::WebRequest& request) {
    // Success alone is not enough: a status of 404 is refused even then. A 204 passes here and is
    // judged by its body.
    const bool isAnswered =
        request.Result() == engine::WebResult::Success && request.Status() >= 200 && request.Status() < 300;
    if (!isAnswered) {
        engine::Log::Error(kSender, "FETCH_ASSET_BUNDLES_ERROR => " +
                                        std::string(engine::WebResultName(request.Result())) + " : " +
                                        std::to_string(request.Status()));
        return nullptr;
    }
    std::string why;
    auto result = AssetBundleFetchResult::Read(request.BodyText(), why);
    if (!result) {
        engine::Log::Error(kSender, "FETCH_ASSET_BUNDLES_REFUSED => " + why);
    }
    return result;
}

std::string AssetBundleApiUtils::GetDownloadURL(const ContentServerSetting& server, GameWorkspace workspace,
                                                std::string_view assetBundleId) {
    // The path brings its own leading slash, which fits a base address from
    // ContentServerSetting::Parse, where a trailing one is dropped.
    return server.BaseUrl() + "/assetBundle/download/?workspace=" +
           PercentEncoding::EncodeComponent(AssetBundleUtils::LowerCase(GameWorkspaceName(workspace))) +
           "&asset_bundle_id=" + PercentEncoding::EncodeComponent(assetBundleId);
}

}  // namespace quarry
