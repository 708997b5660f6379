#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"
#include "startup/content/AssetBundleFetchResultData.hpp"

namespace quarry {

/// The content server's answer to a fetch: {"message", "data": [{"id", "bundle_type", "bundle_version"}...]}.
class AssetBundleFetchResult : public engine::Object {
public:
    // --- Limits of an answer ---
    static constexpr std::size_t kMaxIdBytes = 128;
    static constexpr std::size_t kMaxVersionBytes = 64;

    /// The answer in `text`, or nothing, with the reason in `why`, when any part of it is not as above: a
    /// "data" that is no array of objects, an "id" that is empty, longer than 128 bytes or holds a control
    /// character, a "bundle_type" that is no whole number naming a bundle type, a "bundle_version" that is
    /// empty, longer than 64 bytes or not printable ASCII. One bad entry refuses the whole answer.
    [[nodiscard]] static std::shared_ptr<AssetBundleFetchResult> Read(std::string_view text, std::string& why);

    std::string message;
    std::vector<std::shared_ptr<AssetBundleFetchResultData>> data;
    /// Run-time only: fetched while a level is played, so a new bundle waits for the next level load.
    bool isBackground = false;
};

}  // namespace quarry
