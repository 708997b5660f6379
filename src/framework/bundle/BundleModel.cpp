/*
 * Loads bundles one at a time and keeps the loaded records by name and by path. LoadBundle answers
 * from the path table, queues, or hands over to LoadBundleInner, which starts the Download routine
 * on the context root. Each way a started load can end goes through CheckQueue, which clears
 * _isBusy and begins the next waiting load; an ending that skipped it would leave the queue
 * standing. Inject and PostConstruct must have run before the first load.
 */
#include "framework/bundle/BundleModel.hpp"

#include <utility>

#include "engine/log/Log.hpp"
#include "engine/resources/Template.hpp"
#include "framework/bundle/BundleCacheVersion.hpp"
#include "framework/context/ContextKeys.hpp"
#include "framework/context/IMVCRoot.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "BundleModel";

/// A copy of the template whose top object stands at the origin (a user-interface top keeps its rectangle).
std::shared_ptr<const engine::Template> PlacedAtOrigin(const engine::Template& source) {
    // Works on a copy, so the template held by the bundle keeps its own position.
    engine::TemplateNode top = source.Top();
    const bool isUserInterface = !top.components.empty() && top.components.front().type == "RectTransform";
    if (!isUserInterface) {
        // Setting a member by key throws on JSON such as an array or a number, so anything but an
        // object is replaced first. An existing object keeps its other members.
        if (!top.transform.is_object()) {
            top.transform = nlohmann::json::object();
        }
        top.transform["position"] = {0.0, 0.0, 0.0};
    }
    return std::make_shared<const engine::Template>(source.Origin(), std::move(top));
}

}  // namespace

void BundleModel::Inject(toolkit::Injector& injector) {
    injector.Get(contextView, CONTEXT_VIEW);
    injector.Get(deviceInfo);
    injector.Get(loader);
    injector.Get(reader);
}

void BundleModel::PostConstruct() {
    loader->ClearCache();
    _pathDataMap.clear();
    _bundleMap.clear();
    _queue.clear();
    _bundleDataMap.clear();
    _bundleChapterData.clear();
    const std::string version = deviceInfo->ApplicationVersion();
    const std::optional<std::uint32_t> cacheVersion = BundleCacheVersion::FromApplicationVersion(version);
    if (!cacheVersion) {
        engine::Log::Error(kSender, "The application version \"" + version +
                                        "\" is not major.minor.patch within the cache's limits; bundles load at "
                                        "cache version 0");
    }
    _versionBase = cacheVersion.value_or(0);
    // Stays null when the context view has no such component; LoadBundleInner then rejects loads
    // that need a download.
    root = std::dynamic_pointer_cast<engine::Component>(contextView->GetComponent<IMVCRoot>());
}

void BundleModel::AddBundleData(std::string_view key, BundleDataVO vo) {
    // try_emplace keeps the entry already stored under the key; a second call with the same key
    // changes nothing.
    _bundleDataMap.try_emplace(std::string(key), std::move(vo));
}

void BundleModel::AddAssetBundleData(std::string_view key, ChapterTable table) {
    _bundleChapterData.try_emplace(std::string(key), std::move(table));
}

IBundleModel::LoadPromise BundleModel::LoadBundle(std::string_view name, std::string_view path, bool load) {
    return LoadBundle(std::make_shared<BundleLoadData>(std::string(name), std::string(path), _versionBase, load));
}

IBundleModel::LoadPromise BundleModel::LoadBundle(std::shared_ptr<BundleLoadData> loadData) {
    PendingLoad load{std::move(loadData), LoadPromise()};
    // Copied before load is moved into the queue or the routine, since the caller still needs a
    // promise to wait on.
    const LoadPromise promise = load.promise;
    if (const auto loaded = _pathDataMap.find(load.data->Path); loaded != _pathDataMap.end()) {
        // The path alone decides: the promise gets the record already stored, whatever name the
        // new request carries.
        load.promise.Resolve(loaded->second);
    } else if (_isBusy) {
        _queue.push_back(std::move(load));
    } else {
        LoadBundleInner(std::move(load));
    }
    return promise;
}

// Does nothing for an unknown name. clearAll is passed on to the bundle's Unload.
void BundleModel::Clear(std::string_view name, bool clearAll) {
    const auto found = _bundleMap.find(std::string(name));
    if (found == _bundleMap.end()) {
        return;
    }
    // This pointer keeps the record alive after its table entries are erased, so the bundle can
    // still be unloaded below.
    const std::shared_ptr<BundleLoadData> data = found->second;
    _bundleMap.erase(found);
    // The path entry goes only if it still points to this very record; another record stored under
    // the same path stays reachable.
    if (const auto byPath = _pathDataMap.find(data->Path); byPath != _pathDataMap.end() && byPath->second == data) {
        _pathDataMap.erase(byPath);
    }
    if (data->Bundle) {
        data->Bundle->Unload(clearAll);
    }
    // Whoever still holds the record sees its Bundle become null, which is why
    // GetPrefabByAssetName tests Bundle as well as the name.
    data->Dispose();
}

void BundleModel::ClearLayers(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        Clear(name, true);
    }
}

std::shared_ptr<BundleLoadData> BundleModel::GetBundleByName(std::string_view name) const {
    const auto found = _bundleMap.find(std::string(name));
    if (found == _bundleMap.end()) {
        engine::Log::Warning(kSender, "Bundle not found by name :" + std::string(name));
        return nullptr;
    }
    return found->second;
}

std::shared_ptr<const engine::Template> BundleModel::GetPrefabByAssetName(std::string_view bundleKey,
                                                                          std::string_view assetKey) const {
    const auto found = _bundleMap.find(std::string(bundleKey));
    if (found == _bundleMap.end() || !found->second->Bundle) {
        engine::Log::Error(kSender, "No bundle is loaded under " + std::string(bundleKey) + " to take " +
                                        std::string(assetKey) + " from");
        return nullptr;
    }
    const std::shared_ptr<const engine::Template> source = found->second->Bundle->LoadTemplate(assetKey);
    if (!source) {
        engine::Log::Error(kSender,
                           "The bundle " + std::string(bundleKey) + " has no template " + std::string(assetKey));
        return nullptr;
    }
    return PlacedAtOrigin(*source);
}

// Expects _isBusy to be false: LoadBundle has tested it and CheckQueue has just cleared it.
void BundleModel::LoadBundleInner(PendingLoad load) {
    // The path is looked up again because it may have arrived while this load waited. If two loads
    // of one path are requested together, the first downloads, and the second is queued and then
    // resolved here with the first one's record.
    if (const auto loaded = _pathDataMap.find(load.data->Path); loaded != _pathDataMap.end()) {
        load.promise.Resolve(loaded->second);
        CheckQueue();
        return;
    }
    if (!root) {
        Refuse(load, "no context root to download on");
        CheckQueue();
        return;
    }
    _isBusy = true;
    // The shared pointer handed to the routine keeps the model alive until the download has ended.
    root->StartRoutine(Download(engine::SharedFrom(this), std::move(load)));
}

// Static, with its arguments taken by value, so that the model and the load live in the
// coroutine's own frame across every wait.
engine::Routine BundleModel::Download(std::shared_ptr<BundleModel> self, PendingLoad load) {
    while (!self->loader->IsCacheReady()) {
        co_await engine::NextFrame();
    }
    // May be null; the wait is then skipped and ReadDownload turns the null into an error text.
    const std::shared_ptr<IBundleDownload> download = self->loader->Download(load.data->Path, load.data->Vers);
    if (download) {
        const std::shared_ptr<const engine::IAsyncOperation> arrival = download;
        co_await engine::WaitForOperation(arrival);
    }
    const BundleReadResult read = self->ReadDownload(download.get(), *load.data);
    if (!read.bundle) {
        // _isBusy is still set here, so a load requested during the rejection joins the queue
        // instead of starting a second download.
        self->Refuse(load, read.error);
        self->CheckQueue();
        co_return;
    }
    load.data->Bundle = read.bundle;
    // Stored before its objects are loaded, so the bundle can already be found by name and path
    // during the wait below.
    self->Store(load.data);
    if (load.data->Load) {
        const std::shared_ptr<const engine::IAsyncOperation> loading = read.bundle->LoadAllObjectsAsync();
        co_await engine::WaitForOperation(loading);
    }
    self->CheckQueue();
    load.promise.Resolve(load.data);
}

// Calls itself through LoadBundleInner for as long as waiting loads end without a download. With
// three queued loads of a stored path, all three are resolved in one call and _isBusy ends false.
void BundleModel::CheckQueue() {
    _isBusy = false;
    if (_queue.empty()) {
        return;
    }
    PendingLoad next = std::move(_queue.front());
    // Removed from the queue before it is started, because LoadBundleInner can come back here and
    // would otherwise meet the moved-from entry.
    _queue.pop_front();
    LoadBundleInner(std::move(next));
}

BundleReadResult BundleModel::ReadDownload(const IBundleDownload* download, const BundleLoadData& data) const {
    if (download == nullptr) {
        return BundleReadResult{nullptr, "the loader started no download"};
    }
    // The error is checked before the bytes are touched, so the reader sees only downloads that
    // reported none.
    if (const std::optional<std::string> error = download->Error()) {
        return BundleReadResult{nullptr, *error};
    }
    BundleReadResult read = reader->Read(download->Bytes(), data.Path);
    // Gives the rejection and the warning a reason when the reader supplies none.
    if (!read.bundle && read.error.empty()) {
        read.error = "the file is no bundle";
    }
    return read;
}

void BundleModel::Refuse(PendingLoad& load, const std::string& error) {
    load.promise.Reject(error);
    engine::Log::Warning(kSender, load.data->Name + " bundle loading problem. " + error + " " + load.data->Path);
}

void BundleModel::Store(const std::shared_ptr<BundleLoadData>& data) {
    // The earlier bundle of the name goes only now that its successor is here.
    Clear(data->Name, true);
    // Must follow Clear, which would otherwise find the new record under the name and unload it.
    // When a name moves from path A to path B, Clear has also dropped the entry for A, so a later
    // load of A downloads again.
    _pathDataMap.insert_or_assign(data->Path, data);
    _bundleMap.insert_or_assign(data->Name, data);
}

}  // namespace quarry
