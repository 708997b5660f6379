/*
 * Works through a fetch answer in one coroutine: an entry is claimed by type, sized with a HEAD,
 * fetched with a GET into a temporary file, then loaded, renamed over the cache file and
 * registered. The launcher model carries the progress records and the type claims that other
 * downloads also see. The members `claimed` and `temporary` note what must be given back, so the
 * ending can tidy up even when the coroutine stops halfway. Execute's Retain is matched by the
 * Release in End.
 */
#include "startup/content/DownloadAssetBundlesCommand.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/bundles/ContentBundle.hpp"
#include "engine/files/Files.hpp"
#include "engine/platform/IDeviceInfo.hpp"
#include "engine/web/WebClient.hpp"
#include "engine/web/WebRequest.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "model/bundles/AssetBundleVO.hpp"
#include "model/bundles/ContentAssetBundle.hpp"
#include "model/bundles/IAssetBundleListModel.hpp"
#include "model/launcher/DownloadAssetBundleVO.hpp"
#include "model/launcher/ILauncherModel.hpp"
#include "model/lookup/IGameModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/AssetBundleSignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "model/utils/FileSizeUtils.hpp"
#include "model/utils/LogUtils.hpp"
#include "startup/content/AssetBundleApiUtils.hpp"
#include "startup/content/AssetBundleFetchResult.hpp"
#include "startup/content/AssetBundleUtils.hpp"
#include "startup/content/ContentServerSetting.hpp"
#include "startup/content/ContentServices.hpp"
#include "startup/content/EndingRoutine.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr int kSizeDecimals = 1;

/// A running download never shows as done: only a success sets the fraction to 1.
const float kBelowDone = std::nextafter(1.0f, 0.0f);

// The formatter is given a signed 64-bit number, so a count above 9223372036854775807 is capped
// there first; a plain cast would turn it negative.
std::string SizeText(std::uint64_t bytes) {
    const auto clamped = static_cast<std::int64_t>(
        std::min<std::uint64_t>(bytes, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())));
    return FileSizeUtils::SizeSuffix(clamped, kSizeDecimals);
}

// Picks update or add by whether the list already has an entry for the type, so both the immediate
// and the deferred path of Register can call it without knowing.
void InstallBundle(IAssetBundleListModel& bundles, AssetBundleType type, std::shared_ptr<IAssetBundle> bundle) {
    if (bundles.GetAssetBundleVO(type)) {
        bundles.UpdateAssetBundle(type, std::move(bundle));
    } else {
        bundles.AddAssetBundleVO(std::move(bundle), type);
    }
}

}  // namespace

void DownloadAssetBundlesCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_downloadResult);
    injector.Get(_playerModel);
    injector.Get(_gameModel);
    injector.Get(_launcherModel);
    injector.Get(_assetBundleListModel);
    injector.Get(_assetBundleSignals);
    injector.Get(_levelSignals);
    injector.Get(_updateProvider);
    injector.Get(_contentServices);
    injector.Get(_contentServer);
    injector.Get(_deviceInfo);
}

void DownloadAssetBundlesCommand::Execute() {
    // Comes before the start, so that End's Release has a Retain to match even when there is
    // nothing to download.
    Retain();
    // One copy goes into the coroutine and one into the ending, so the object outlives whichever
    // finishes first.
    auto self = engine::SharedFrom(this);
    EndingRoutine::Start(*_updateProvider, DownloadAll(self), [self] { self->End(); });
}

// Static, with the command passed by value: the coroutine frame owns that pointer, so the members
// stay valid across each wait.
engine::Routine DownloadAssetBundlesCommand::DownloadAll(std::shared_ptr<DownloadAssetBundlesCommand> self) {
    // Copies the list of pointers, so a change to the shared answer's list during a wait cannot
    // upset the loop. A null answer gives an empty list and leads straight to the ending.
    const std::vector<std::shared_ptr<AssetBundleFetchResultData>> entries =
        self->_downloadResult ? self->_downloadResult->data
                              : std::vector<std::shared_ptr<AssetBundleFetchResultData>>{};
    std::vector<AssetBundleType> seen;
    for (const auto& entry : entries) {
        LogUtils::Log(*self, "AssetBundle Download Command! " + entry->id + " : " +
                                 std::string(AssetBundleTypeName(entry->bundle_type)) + " : " + entry->bundle_version);
        // A skipped entry must not reach EndEntry, which would end a claim that another download
        // may hold.
        if (self->ShouldSkip(*entry, seen)) {
            continue;
        }
        engine::WebClient& web = self->_contentServices->Web();
        const std::string url =
            AssetBundleApiUtils::GetDownloadURL(*self->_contentServer, self->_gameModel->GetGameWorkspace(), entry->id);
        engine::WebRequestOptions headOptions;
        headOptions.limits = self->_contentServices->RequestLimits();
        // Asked only for the size. When it fails, the size is 0 and the GET is still tried.
        const std::shared_ptr<engine::WebRequest> head = web.Head(url, std::move(headOptions));
        co_await engine::WaitForOperation(head);
        const std::int64_t headSize = AnnouncedSize(*head);
        // Must come before the GetData call below, which looks the record up by id.
        self->AddProgressRecord(*entry, headSize);

        const std::filesystem::path cache = self->PrepareCacheFolder(entry->bundle_type);
        // Kept in a member rather than a local, so End can delete the partial file if the routine
        // stops during the GET.
        self->temporary = self->_contentServices->Files().TemporaryPathBeside(cache);
        engine::WebRequestOptions options;
        options.bodyFile = self->temporary;
        options.limits = self->_contentServices->DownloadLimits();
        const std::shared_ptr<engine::WebRequest> get = web.Get(url, std::move(options));
        const std::shared_ptr<DownloadAssetBundleVO> shown = self->_launcherModel->GetData(entry->id);
        self->_assetBundleSignals->AssetBundleDownloadStarted.Dispatch(entry->id);
        while (!get->IsDone()) {
            ShowProgress(*shown, *get, headSize);
            co_await engine::EndOfFrame();
        }
        // Bytes may arrive between the last poll and the end of the request, so the record is
        // brought up to date once more.
        ShowProgress(*shown, *get, headSize);
        // The record shown is the id's first one, which an earlier download of the run may have marked failed.
        shown->hasFailed = !self->Install(*entry, *get, cache);
        if (!shown->hasFailed) {
            shown->downloadedSize = shown->maxSize;
            shown->progression = 1.0f;
        }
        // Runs after success and failure alike, so the type is free again before the next entry
        // starts.
        self->EndEntry(entry->bundle_type);
    }
}

// Returning false also means that a claim was taken, which EndEntry must give back. With entries
// of types A, B, A, the third is caught by `seen`; the launcher model alone would not stop it,
// since the first claim has ended by then.
bool DownloadAssetBundlesCommand::ShouldSkip(const AssetBundleFetchResultData& entry,
                                             std::vector<AssetBundleType>& seen) {
    const std::string typeName(AssetBundleTypeName(entry.bundle_type));
    if (std::find(seen.begin(), seen.end(), entry.bundle_type) != seen.end()) {
        LogUtils::LogWarning(*this, "Skipping " + entry.id + ": " + typeName + " is listed earlier in the answer");
        return true;
    }
    // Noted before the claim is tried, so a type refused as already downloading is also refused
    // for later entries of this answer.
    seen.push_back(entry.bundle_type);
    if (!_launcherModel->TryBeginDownload(entry.bundle_type)) {
        LogUtils::LogWarning(*this, "Skipping " + entry.id + ": " + typeName + " is already downloading");
        return true;
    }
    // Reached only after a successful claim, so End gives back nothing that belongs to another
    // download.
    claimed.push_back(entry.bundle_type);
    return false;
}

std::int64_t DownloadAssetBundlesCommand::AnnouncedSize(const engine::WebRequest& head) {
    const std::optional<std::string_view> length = head.Header("Content-Length");
    if (head.Result() != engine::WebResult::Success || !length) {
        return 0;
    }
    std::int64_t size = 0;
    const char* end = length->data() + length->size();
    const auto [stop, error] = std::from_chars(length->data(), end, size);
    // The parser accepts a leading number and stops, hence the check that it reached the end:
    // "1048576" gives 1048576, while "12 kB" gives 0. A value too large for 64 bits sets the error
    // and gives 0 too.
    return error == std::errc() && stop == end && size > 0 ? size : 0;
}

void DownloadAssetBundlesCommand::AddProgressRecord(const AssetBundleFetchResultData& entry, std::int64_t size) const {
    auto record = std::make_shared<DownloadAssetBundleVO>();
    record->id = entry.id;
    record->type = entry.bundle_type;
    record->bundleVersion = entry.bundle_version;
    record->maxSize = FileSizeUtils::SizeSuffix(size, kSizeDecimals);
    record->downloadedSize = FileSizeUtils::SizeSuffix(0, kSizeDecimals);
    record->progression = 0.0f;
    _launcherModel->AddData(std::move(record));
}

// The path is the cache file itself and only its parent folder is created. If the file exists, its
// folder does too, so nothing is made.
std::filesystem::path DownloadAssetBundlesCommand::PrepareCacheFolder(AssetBundleType type) const {
    const engine::Files& files = _contentServices->Files();
    std::filesystem::path cache =
        AssetBundleUtils::GetAssetBundlePersistentDataPathForWriteFile(files, *_deviceInfo, type);
    if (!files.Exists(cache)) {
        LogUtils::Log(*this, "Folder does not exist at " + cache.string() + ". Creating one...");
        files.CreateFolders(cache.parent_path());
    }
    return cache;
}

void DownloadAssetBundlesCommand::ShowProgress(DownloadAssetBundleVO& record, const engine::WebRequest& get,
                                               std::int64_t headSize) {
    const std::uint64_t received = get.BytesReceived();
    // The GET's own length wins and the HEAD's is the fallback. AnnouncedSize never returns a
    // negative number, so the cast keeps its value.
    const std::uint64_t expected = get.ExpectedLength().value_or(static_cast<std::uint64_t>(headSize));
    const double fraction = expected > 0 ? static_cast<double>(received) / static_cast<double>(expected) : 0.0;
    // The fraction never moves back: after 300 of 1200 bytes it is 0.25, and a smaller later value
    // leaves it there. At 1200 of 1200 it is held just under 1 until Install succeeds.
    record.progression = std::max(record.progression, std::min(static_cast<float>(fraction), kBelowDone));
    record.downloadedSize = SizeText(received);
}

// The order matters: loading proves the file before it replaces the cached one, and the version is
// recorded only once the file is in place. On a false return `temporary` stays set, which is how
// EndEntry knows to delete the file.
bool DownloadAssetBundlesCommand::Install(const AssetBundleFetchResultData& entry, const engine::WebRequest& get,
                                          const std::filesystem::path& cache) {
    if (get.Result() != engine::WebResult::Success) {
        LogUtils::LogError(*this, "DOWNLOAD_ASSET_BUNDLE_ERROR => " + std::string(engine::WebResultName(get.Result())) +
                                      " : " + std::to_string(get.Status()));
        return false;
    }
    // The reader refuses, with its own error line, a file of another type or one over the bundle cap.
    const std::shared_ptr<engine::ContentBundle> bundle = _contentServices->LoadBundle(temporary, entry.bundle_type);
    if (!bundle || !_contentServices->Files().RenameOver(temporary, cache)) {
        return false;
    }
    // The rename has consumed this path; clearing it keeps EndEntry from trying to remove it.
    temporary.clear();
    RecordVersion(entry);
    LogUtils::Log(*this, "DOWNLOAD_ASSET_BUNDLE_COMPLETE => " + std::string(AssetBundleTypeName(entry.bundle_type)) +
                             " - v:" + entry.bundle_version + " - name: " + bundle->Name());
    Register(entry.bundle_type, bundle);
    return true;
}

void DownloadAssetBundlesCommand::RecordVersion(const AssetBundleFetchResultData& entry) {
    // Decided from the records, so that no type ever gets a second record here.
    if (_playerModel->GetLoadedAssetBundleData(entry.bundle_type)) {
        _playerModel->UpdateLoadedAssetBundleVersion(entry.bundle_type, entry.bundle_version);
    } else {
        _playerModel->AddLoadedAssetBundleVersion(entry.bundle_type, entry.bundle_version);
    }
}

// File and version record are already updated in both modes; only the moment when the loaded
// bundle changes differs.
void DownloadAssetBundlesCommand::Register(AssetBundleType type, const std::shared_ptr<engine::ContentBundle>& bundle) {
    std::shared_ptr<IAssetBundle> asset = std::make_shared<ContentAssetBundle>(bundle);
    if (!_downloadResult->isBackground) {
        InstallBundle(*_assetBundleListModel, type, std::move(asset));
        return;
    }
    // The level being played keeps the bundle it started with; the listener holds the bundle, not this command,
    // and runs before the load's commands ask for templates.
    _levelSignals->Load.AddOnce(
        [bundles = _assetBundleListModel, type, asset = std::move(asset)] { InstallBundle(*bundles, type, asset); });
}

void DownloadAssetBundlesCommand::EndEntry(AssetBundleType type) {
    if (!temporary.empty()) {
        _contentServices->Files().Remove(temporary);
        temporary.clear();
    }
    claimed.erase(std::remove(claimed.begin(), claimed.end(), type), claimed.end());
    _launcherModel->EndDownload(type);
}

// After a full run `claimed` is empty; after a stop it holds the type that was running. The loop
// ends because EndEntry erases the type it is given. Claims go back before the signal, so a
// listener that starts another download finds the types free.
void DownloadAssetBundlesCommand::End() {
    while (!claimed.empty()) {
        EndEntry(claimed.back());
    }
    _assetBundleSignals->AssetBundleDownloadFinished.Dispatch();
    Release();
}

}  // namespace quarry
