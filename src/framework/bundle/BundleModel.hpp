#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/IDeviceInfo.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "framework/bundle/IBundleLoader.hpp"
#include "framework/bundle/IBundleModel.hpp"
#include "framework/bundle/IBundleReader.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

/// The framework's bundle loader. At most one download runs at a time, on a routine of the context root; the
/// others wait in arrival order. A downloaded file is checked by the bundle reader before it is used; a failed
/// download or a file that is no bundle rejects only its own load, and the next one starts.
/// Order of a load that arrives: the bundle loaded earlier under the same name is unloaded, the new record is
/// stored by name and path, its objects are loaded when asked for, the next waiting load starts, then its promise
/// is resolved.
class BundleModel final : public IBundleModel, public toolkit::IInjectable {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Clears the bundle cache and works out the cache version of the application's version.
    void PostConstruct() override;

    void AddBundleData(std::string_view key, BundleDataVO vo) override;
    [[nodiscard]] const BundleDataTable& GetBundleDatas() const override { return _bundleDataMap; }
    void SetBundleData(BundleDataTable table) override { _bundleDataMap = std::move(table); }
    void AddAssetBundleData(std::string_view key, ChapterTable table) override;
    [[nodiscard]] const ChapterTables& GetChaptersAndLevels() const override { return _bundleChapterData; }
    void SetAssetBundleData(ChapterTables tables) override { _bundleChapterData = std::move(tables); }

    LoadPromise LoadBundle(std::string_view name, std::string_view path, bool load) override;
    LoadPromise LoadBundle(std::shared_ptr<BundleLoadData> loadData) override;
    void Clear(std::string_view name, bool clearAll) override;
    void ClearLayers(const std::vector<std::string>& names) override;

    [[nodiscard]] std::shared_ptr<BundleLoadData> GetBundleByName(std::string_view name) const override;
    [[nodiscard]] std::shared_ptr<const engine::Template> GetPrefabByAssetName(
        std::string_view bundleKey, std::string_view assetKey) const override;

    /// The cache version of every load made by name and path; 0, after one error line, for an application
    /// version that has none.
    [[nodiscard]] std::uint32_t versionBase() const { return _versionBase; }

    std::shared_ptr<engine::GameObject> contextView;
    std::shared_ptr<engine::IDeviceInfo> deviceInfo;
    std::shared_ptr<IBundleLoader> loader;
    std::shared_ptr<IBundleReader> reader;

private:
    struct PendingLoad {
        std::shared_ptr<BundleLoadData> data;
        LoadPromise promise;
    };

    static engine::Routine Download(std::shared_ptr<BundleModel> self, PendingLoad load);
    void LoadBundleInner(PendingLoad load);
    void CheckQueue();
    /// The bundle in the downloaded file, or why there is none.
    [[nodiscard]] BundleReadResult ReadDownload(const IBundleDownload* download, const BundleLoadData& data) const;
    void Refuse(PendingLoad& load, const std::string& error);
    void Store(const std::shared_ptr<BundleLoadData>& data);

    /// The context root component the downloads run on.
    std::shared_ptr<engine::Component> root;
    std::uint32_t _versionBase = 0;
    std::unordered_map<std::string, std::shared_ptr<BundleLoadData>> _pathDataMap;
    std::unordered_map<std::string, std::shared_ptr<BundleLoadData>> _bundleMap;
    std::deque<PendingLoad> _queue;
    bool _isBusy = false;
    BundleDataTable _bundleDataMap;
    ChapterTables _bundleChapterData;
};

}  // namespace quarry
