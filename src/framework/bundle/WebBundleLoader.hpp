#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/bundle/IBundleLoader.hpp"

namespace engine {
class WebClient;
}

namespace quarry {

/// Fetches bundle files with the game's web client, into memory, within the download limits (a file up to the
/// largest content bundle). The engine keeps no versioned cache of bundle files, so the cache is always ready,
/// clearing it changes nothing and every load fetches its file.
/// Warning: the web client must outlive the loader.
class WebBundleLoader final : public IBundleLoader {
public:
    explicit WebBundleLoader(engine::WebClient& client) : client(client) {}

    [[nodiscard]] bool IsCacheReady() const override { return true; }
    void ClearCache() override {}
    [[nodiscard]] std::shared_ptr<IBundleDownload> Download(std::string_view url, std::uint32_t version) override;

private:
    engine::WebClient& client;
};

}  // namespace quarry
