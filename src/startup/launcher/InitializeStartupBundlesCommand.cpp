/*
 * Fills the bundle cache from the files shipped with the program, reading them through the web
 * client. Execute collects the types that lack a record, and CopySeeds reads and stores them one
 * at a time. The player model's records decide what is left to do, and StoreSeed adds to them only
 * after a successful write. The launch sequence is retained until the routine ends.
 */
#include "startup/launcher/InitializeStartupBundlesCommand.hpp"

#include <string>

#include "engine/files/Files.hpp"
#include "engine/platform/IDeviceInfo.hpp"
#include "engine/web/WebClient.hpp"
#include "engine/web/WebRequest.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/utils/LogUtils.hpp"
#include "startup/content/AssetBundleUtils.hpp"
#include "startup/content/ContentServices.hpp"
#include "startup/content/EndingRoutine.hpp"
#include "startup/content/PercentEncoding.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

/// A seed is read into memory, but may be as large as any bundle.
engine::WebRequestOptions SeedReadOptions(const ContentServices& services) {
    engine::WebRequestOptions options;
    options.limits = services.RequestLimits();
    // Only the body size is taken from the download limits; the other limits stay those of a
    // normal request.
    options.limits->maxBodyBytes = services.DownloadLimits().maxBodyBytes;
    return options;
}

}  // namespace

void InitializeStartupBundlesCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_updateProvider);
    injector.Get(_contentServices);
    injector.Get(_deviceInfo);
}

void InitializeStartupBundlesCommand::Execute() {
    std::vector<AssetBundleType> types = TypesWithoutRecord();
    // Nothing has been retained yet, so returning lets the sequence go straight on.
    if (types.empty()) {
        return;
    }
    Retain();
    auto self = engine::SharedFrom(this);
    EndingRoutine::Start(*_updateProvider, CopySeeds(self, std::move(types)), [self] { self->Release(); });
}

std::vector<AssetBundleType> InitializeStartupBundlesCommand::TypesWithoutRecord() const {
    std::vector<AssetBundleType> types;
    // If only Shared has a record, the result is Managers, StoneAge and BronzeAge, in table order.
    for (const AssetBundleType type : kSeedTypes) {
        if (!_playerModel->GetLoadedAssetBundleData(type)) {
            types.push_back(type);
        }
    }
    return types;
}

// Both parameters are taken by value: the coroutine keeps its own copies across each co_await,
// where references could dangle.
engine::Routine InitializeStartupBundlesCommand::CopySeeds(std::shared_ptr<InitializeStartupBundlesCommand> self,
                                                           std::vector<AssetBundleType> types) {
    LogUtils::Log(*self, "Initialize Startup Bundles.");
    for (const AssetBundleType type : types) {
        const std::filesystem::path shipped = AssetBundleUtils::GetAssetBundleStreamingAssetsPath(
            self->_contentServices->Files(), *self->_deviceInfo, type);
        // Encoding keeps characters such as a space in the path from breaking the URL.
        const std::shared_ptr<engine::WebRequest> read = self->_contentServices->Web().Get(
            "file://" + PercentEncoding::EncodePath(shipped.string()), SeedReadOptions(*self->_contentServices));
        co_await engine::WaitForOperation(read);
        // A failed read skips that type alone; it gets no record, so the next launch tries it
        // again.
        if (read->Result() != engine::WebResult::Success) {
            LogUtils::LogError(*self, shipped.string() + " Initialize Fail! " + read->ErrorText());
            continue;
        }
        self->StoreSeed(type, *read);
    }
    LogUtils::LogWarning(*self, "Completed");
}

void InitializeStartupBundlesCommand::StoreSeed(AssetBundleType type, const engine::WebRequest& read) {
    const engine::Files& files = _contentServices->Files();
    const std::filesystem::path cache =
        AssetBundleUtils::GetAssetBundlePersistentDataPathForWriteFile(files, *_deviceInfo, type);
    if (!files.Exists(cache)) {
        LogUtils::LogWarning(*this, "Folder does not exist at " + cache.string() + ". Creating one...");
        files.CreateFolders(cache.parent_path());
    }
    // A failed write returns before the record is added, so the type still counts as missing next
    // time.
    if (!files.Replace(cache, read.Body())) {
        return;
    }
    LogUtils::LogWarning(*this, std::string(AssetBundleTypeName(type)) + " Init Completed!");
    _playerModel->AddLoadedAssetBundleVersion(type, std::string(kSeedVersion));
}

}  // namespace quarry
