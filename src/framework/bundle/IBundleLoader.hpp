#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/scene/Object.hpp"
#include "framework/bundle/IBundleDownload.hpp"

namespace quarry {

/// Where the bundle model gets bundle files: a web GET through the versioned bundle cache.
class IBundleLoader : public virtual engine::Object {
public:
    /// Whether the cache can take requests yet.
    [[nodiscard]] virtual bool IsCacheReady() const = 0;
    /// Forgets every cached bundle file.
    virtual void ClearCache() = 0;
    /// Starts fetching the bundle at `url`, from the cache when it holds `version` of it. The download is done
    /// in a later frame, never within this call.
    [[nodiscard]] virtual std::shared_ptr<IBundleDownload> Download(std::string_view url, std::uint32_t version) = 0;
};

}  // namespace quarry
