#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"
#include "framework/bundle/BundleDataVO.hpp"
#include "framework/bundle/BundleLoadData.hpp"
#include "framework/utility/Promise.hpp"

namespace engine {
class Template;
}

namespace quarry {

/// Loads content bundles by URL, one at a time, and keeps them by name and by path; also two free-form
/// catalogues (bundle descriptions by key, chapter-to-level tables by key).
class IBundleModel : public virtual engine::Object {
public:
    using BundleDataTable = std::map<std::string, BundleDataVO, std::less<>>;
    using ChapterTable = std::map<std::int32_t, std::string>;
    using ChapterTables = std::map<std::string, ChapterTable, std::less<>>;
    using LoadPromise = Promise<std::shared_ptr<BundleLoadData>>;

    // --- Catalogues ---
    /// The first description under a key stays.
    virtual void AddBundleData(std::string_view key, BundleDataVO vo) = 0;
    [[nodiscard]] virtual const BundleDataTable& GetBundleDatas() const = 0;
    virtual void SetBundleData(BundleDataTable table) = 0;
    /// The first table under a key stays.
    virtual void AddAssetBundleData(std::string_view key, ChapterTable table) = 0;
    [[nodiscard]] virtual const ChapterTables& GetChaptersAndLevels() const = 0;
    virtual void SetAssetBundleData(ChapterTables tables) = 0;

    // --- Loading ---
    /// Loads the bundle at `path` under `name`, at the application's cache version; with `load`, every object
    /// of it too.
    virtual LoadPromise LoadBundle(std::string_view name, std::string_view path, bool load) = 0;
    /// Resolved with the record of the path's load: at once when the path is loaded already, else once the
    /// bundle has arrived (loads wait their turn in arrival order). A failed download rejects it.
    virtual LoadPromise LoadBundle(std::shared_ptr<BundleLoadData> loadData) = 0;
    /// Unloads the bundle loaded under the name (with every object made from it when `clearAll`).
    virtual void Clear(std::string_view name, bool clearAll) = 0;
    virtual void ClearLayers(const std::vector<std::string>& names) = 0;

    // --- Queries ---
    /// Nothing, after a warning, for a name without a loaded bundle.
    [[nodiscard]] virtual std::shared_ptr<BundleLoadData> GetBundleByName(std::string_view name) const = 0;
    /// The template `assetKey` of the bundle loaded under `bundleKey`, placed at the origin; nothing after one
    /// error line when there is no such bundle or template.
    [[nodiscard]] virtual std::shared_ptr<const engine::Template> GetPrefabByAssetName(
        std::string_view bundleKey, std::string_view assetKey) const = 0;
};

}  // namespace quarry
