/*
 * Gives content tests a launch that runs for real, from seeds in a shipped folder through the
 * local load to the server fetch, with fakes only for the device and the levels. A test first sets
 * the stage with GivenCache and UseServer, then calls Launch, which loads the version records,
 * dispatches Start and runs frames until the download-finished signal has been counted. Afterwards
 * it reads the result from the loaded bundle names, the version records, the cache files and the
 * requests the server saw. Members are built in declaration order, and later ones take references
 * or paths from earlier ones, so that order matters.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/bundles/ContentBundle.hpp"
#include "engine/files/Files.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/platform/IDeviceInfo.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/web/WebClient.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "model/bundles/AssetBundleListModel.hpp"
#include "model/bundles/AssetBundleVO.hpp"
#include "model/bundles/ContentAssetBundle.hpp"
#include "model/launcher/LauncherModel.hpp"
#include "model/lookup/GameModel.hpp"
#include "model/lookup/ILevelListModel.hpp"
#include "model/player/PlayerTestFixture.hpp"
#include "model/signals/AssetBundleSignals.hpp"
#include "model/signals/LauncherSignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "startup/content/CheckNextLevelAssetBundleFromServerCommand.hpp"
#include "startup/content/ContentServerSetting.hpp"
#include "startup/content/ContentServices.hpp"
#include "startup/content/DownloadAssetBundlesCommand.hpp"
#include "startup/launcher/FetchAssetBundlesCommand.hpp"
#include "startup/launcher/InitializeStartupBundlesCommand.hpp"
#include "startup/launcher/LoadLocalBundlesCommand.hpp"
#include "support/BundleText.hpp"
#include "support/ContentServer.hpp"
#include "support/FramePump.hpp"
#include "support/TempFolder.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry::testing_content {

/// A machine of a chosen platform and version.
class FakeDevice final : public engine::IDeviceInfo {
public:
    [[nodiscard]] engine::RuntimePlatform Platform() const override { return platform; }
    // A fixed, unusual value that tests can look for in the app_version field of the fetch body.
    [[nodiscard]] std::string ApplicationVersion() const override { return "9.8.7"; }

    // Public, so that a test can set it directly. The Linux default goes with the "android" folder
    // in SeedRelativePath, because Linux shares Android's cache path.
    engine::RuntimePlatform platform = engine::RuntimePlatform::Linux;
};

/// Level scenes by hand: each scene an age with its level numbers.
class FakeLevels final : public ILevelListModel {
public:
    // Duplicates are not checked: if two scenes list level 7, GetLevelSceneVO(7) returns the one
    // added first.
    void AddScene(AgeType age, std::vector<std::int32_t> levels) {
        auto scene = std::make_shared<LevelSceneVO>();
        scene->ageType = age;
        for (const std::int32_t number : levels) {
            auto level = std::make_shared<LevelVO>();
            level->level = number;
            scene->levelList.push_back(level);
        }
        scenes.push_back(scene);
    }
    // Compares level numbers and not positions in the list; a number in no scene gives null, which
    // stands for a level without a scene.
    [[nodiscard]] std::shared_ptr<LevelSceneVO> GetLevelSceneVO(std::int32_t level) const override {
        for (const auto& scene : scenes) {
            for (const auto& listed : scene->levelList) {
                if (listed->level == level) {
                    return scene;
                }
            }
        }
        return nullptr;
    }
    // The choice is not kept, so the current scene below stays null whatever was set.
    void SetCurrentLevelSceneVO(std::int32_t /*level*/) override {}
    [[nodiscard]] std::shared_ptr<LevelSceneVO> GetCurrentLevelSceneVO() const override { return nullptr; }

private:
    std::vector<std::shared_ptr<LevelSceneVO>> scenes;
};

// Reads bytes unchanged, without newline conversion. A file that cannot be opened gives an empty
// string, the same as an empty file.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& file, std::string_view text) {
    // An output stream does not create folders, so they are made first. The temporary stream on
    // the next line closes at the end of its statement, so the text is in the file when the
    // function returns; an older file is replaced.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// The launcher's three content commands, the downloads and the next-level check bound in one context, over a
/// real player model and its stores, a shipped folder with the four seeds, an empty data folder and a content
/// server on loopback (not used until `UseServer`). Request limits are short, so that a silent server costs
/// a fraction of a second.
class ContentDeliveryFixture : public testing_player::PlayerTestFixture {
public:
    /// The four seeds, each recorded "0.0".
    [[nodiscard]] static std::vector<std::pair<AssetBundleType, std::string>> SeededRecords() {
        // The pairs have the form GivenCache takes, so the list can be passed to it as it stands.
        return {{AssetBundleType::Shared, "0.0"},
                {AssetBundleType::Managers, "0.0"},
                {AssetBundleType::StoneAge, "0.0"},
                {AssetBundleType::BronzeAge, "0.0"}};
    }

protected:
    // GivenCache writes its records here. The ending names the development workspace, the one
    // Launch loads.
    static constexpr std::string_view kPreferencesKey = "AssetBundle_development";

    // The body runs after all the members below are built, so the context, the models and the
    // signals already exist. Seeds are written first, then come bindings, commands and listeners,
    // and the models are started last, when everything they might reach is in place.
    ContentDeliveryFixture() {
        for (const AssetBundleType type : InitializeStartupBundlesCommand::kSeedTypes) {
            // The seed's relative path is also the one CachePath uses under the data folder, so a
            // shipped file and its cached copy differ only in their root.
            WriteText(shipped.Path() / SeedRelativePath(type), SeedText(type));
        }
        toolkit::InjectionBinder& binder = *context->injectionBinder;
        // The cast gives the binding a pointer of the interface type while the member keeps the
        // concrete one for the fixture's own calls; both share one object.
        binder.Bind<IPlayerModel>().ToValue(std::static_pointer_cast<IPlayerModel>(player));
        binder.Bind<IGameModel>().ToValue(std::static_pointer_cast<IGameModel>(gameModel));
        binder.Bind<ILevelListModel>().ToValue(std::static_pointer_cast<ILevelListModel>(levels));
        binder.Bind<IAssetBundleListModel>().ToValue(std::static_pointer_cast<IAssetBundleListModel>(bundles));
        binder.Bind<ILauncherModel>().ToValue(std::static_pointer_cast<ILauncherModel>(launcherModel));
        binder.Bind<AssetBundleSignals>().ToValue(assetBundleSignals);
        binder.Bind<LauncherSignals>().ToValue(launcherSignals);
        binder.Bind<LevelSignals>().ToValue(levelSignals);
        binder.Bind<ContentServices>().ToValue(services);
        binder.Bind<ContentServerSetting>().ToValue(serverSetting);
        binder.Bind<engine::IDeviceInfo>().ToValue(std::static_pointer_cast<engine::IDeviceInfo>(device));
        IMVCCommandBinder& commands = *context->commandBinder;
        // One dispatch of Start runs the three commands in this order, each waiting for the one
        // before. The order matters: the startup bundles are set up before the local load, and the
        // local load comes before the server is asked.
        commands.Bind(launcherSignals->Start)
            .To<InitializeStartupBundlesCommand>()
            .To<LoadLocalBundlesCommand>()
            .To<FetchAssetBundlesCommand>()
            .InSequence();
        // Kept out of the launch sequence: the download and the next-level check each run on a
        // signal of their own.
        commands.Bind(assetBundleSignals->DownloadAssetBundles).To<DownloadAssetBundlesCommand>();
        commands.Bind(levelSignals->Load).To<CheckNextLevelAssetBundleFromServerCommand>();
        // Launch waits on this count, so without the listener it would not see the launch finish.
        static_cast<void>(assetBundleSignals->AssetBundleDownloadFinished.AddListener([this] { ++finishes; }));
        static_cast<void>(assetBundleSignals->AssetBundleDownloadStarted.AddListener(
            [this](const std::string& id) { started.push_back(id); }));
        static_cast<void>(assetBundleSignals->DownloadAssetBundles.AddListener(
            [this](const std::shared_ptr<AssetBundleFetchResult>&) { ++downloadDispatches; }));
        launcherModel->PostConstruct();
        player->Initialize();
    }

    // --- Content ---
    [[nodiscard]] static std::string SeedRelativePath(AssetBundleType type) {
        // AncientEgyptAge gives "assetbundles/android/ancientegyptage". The platform folder is
        // fixed, so a test that sets the device to iPhone, Windows or Mac will not find its files
        // under this path.
        std::string name(AssetBundleTypeName(type));
        // The parameter is unsigned char because std::tolower is undefined for negative values,
        // which a plain char can hold.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        return "assetbundles/android/" + name;
    }
    [[nodiscard]] static std::string SeedText(AssetBundleType type) {
        // Seeds and served bundles differ in name, in the third argument ("0" against "1") and in
        // their object, so a test can tell which of the two was loaded or cached.
        return support::BundleText(static_cast<int>(type), "seed " + std::string(AssetBundleTypeName(type)), "0",
                                   {"seed object"});
    }
    [[nodiscard]] static std::string ServedText(AssetBundleType type, const std::string& name) {
        return support::BundleText(static_cast<int>(type), name, "1", {"served object"});
    }
    [[nodiscard]] std::filesystem::path CachePath(AssetBundleType type) const {
        return data.Path() / SeedRelativePath(type);
    }
    /// The name of the loaded bundle of the type; empty when none is registered or it has no bundle.
    [[nodiscard]] std::string LoadedName(AssetBundleType type) const {
        const auto vo = bundles->GetAssetBundleVO(type);
        // The dynamic cast also turns a bundle of another class into null, so that case ends in
        // the empty name too.
        const auto content = vo ? std::dynamic_pointer_cast<ContentAssetBundle>(vo->assetBundle) : nullptr;
        return content && content->Bundle() ? content->Bundle()->Name() : "";
    }
    /// "type:version" of every version record, in order.
    [[nodiscard]] std::vector<std::string> Records() const {
        std::vector<std::string> records;
        for (const auto& record : player->GetLoadedAssetBundleDataList()) {
            // Shared at version "0.0" becomes "1:0.0" and StoneAge "5:0.0". The order is the
            // player model's own; nothing is sorted here.
            records.push_back(std::to_string(static_cast<int>(record->type)) + ":" + record->assetBundleVersion);
        }
        return records;
    }

    /// Version records and cache files as an earlier run left them: "type:version" each, the cache file a seed.
    void GivenCache(const std::vector<std::pair<AssetBundleType, std::string>>& records) {
        // Call this before Launch, which reads the records. One pair of Shared and "0.0" becomes
        // {"data_list":[{"version":"0.0","bundle_type":1}]}, and no pairs give an empty list.
        // Versions are pasted in without escaping, so they must not contain quotes or backslashes.
        std::string list;
        for (const auto& [type, version] : records) {
            list += std::string(list.empty() ? "" : ",") + R"({"version":")" + version + R"(","bundle_type":)" +
                    std::to_string(static_cast<int>(type)) + "}";
            // The file is a seed whatever version is recorded, so a record of "3.1" still comes
            // with a bundle named as a seed.
            WriteText(CachePath(type), SeedText(type));
        }
        ASSERT_TRUE(preferences->SetString(kPreferencesKey, R"({"data_list":[)" + list + "]}"));
    }
    // --- Running ---
    void UseServer(const std::string& baseUrl) { *serverSetting = ContentServerSetting(baseUrl); }
    /// Loads the version records and runs the launch until its finish, then a few frames more.
    void Launch() {
        // The records must be in the player model before Start, since the launch commands work
        // from them.
        player->LoadLocalAssetBundleData(GameWorkspace::Development);
        launcherSignals->Start.Dispatch();
        // The count is not set back here, so the wait is for the first finish; a second Launch in
        // one test would find the condition already true.
        ASSERT_TRUE(support::PumpFrames(engine, [this] { return finishes > 0; }));
        RunFrames(10);
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // Each frame advances the engine by a sixtieth of a second whatever the real time, so
            // ten frames are about 0.17 seconds of game time.
            engine.RunFrame(1.0f / 60.0f);
        }
    }
    /// The paths of the requests the server saw, methods first ("HEAD /assetBundle/download/").
    [[nodiscard]] std::vector<std::string> RequestLines() const {
        std::vector<std::string> lines;
        for (const auto& request : server.Requests()) {
            lines.push_back(request.method + " " + request.path);
        }
        return lines;
    }

    // Both folders come before the client and the services, which take their paths, and so they
    // are also removed after them.
    support::TempFolder shipped;
    support::TempFolder data;
    /// Before the client, so that the client's connections close before the server stops.
    support::ContentServer server;
    engine::WebClient web{engine, shipped.Path()};
    engine::ComponentRegistry registry;
    engine::CaptureLogSink log;
    // The initializer reads data, shipped, web and registry, so this member must stay below them.
    std::shared_ptr<ContentServices> services = [this] {
        ContentRequestLimits limits;
        limits.request.connect = limits.download.connect = std::chrono::milliseconds{300};
        // Only the plain request gets a total limit here. A download is bounded by its speed
        // instead, 1 byte per second over 2 seconds, so a large but steady one is not cut off.
        limits.request.total = std::chrono::milliseconds{800};
        limits.download.slowBytesPerSecond = 1;
        limits.download.slowFor = std::chrono::seconds{2};
        return std::make_shared<ContentServices>(
            engine, std::make_shared<const engine::Files>(data.Path(), shipped.Path()), web, registry, limits);
    }();
    // UseServer assigns into this object and does not replace the pointer, so whoever got it from
    // the binder sees the new address.
    std::shared_ptr<ContentServerSetting> serverSetting = std::make_shared<ContentServerSetting>();
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    std::shared_ptr<PlayerModel> player = [this] {
        // This binder serves only to build the player model and is gone afterwards; the commands
        // get the finished model through the context's binder.
        toolkit::InjectionBinder binder;
        BindPlayerSources(binder);
        return binder.Instantiate<PlayerModel>();
    }();
    std::shared_ptr<GameModel> gameModel = std::make_shared<GameModel>();
    std::shared_ptr<FakeLevels> levels = std::make_shared<FakeLevels>();
    std::shared_ptr<AssetBundleListModel> bundles = std::make_shared<AssetBundleListModel>();
    std::shared_ptr<LauncherModel> launcherModel = std::make_shared<LauncherModel>();
    std::shared_ptr<AssetBundleSignals> assetBundleSignals = std::make_shared<AssetBundleSignals>();
    std::shared_ptr<LauncherSignals> launcherSignals = std::make_shared<LauncherSignals>();
    std::shared_ptr<LevelSignals> levelSignals = std::make_shared<LevelSignals>();
    // The root object is created in the engine's scene, and the constructor body takes both of its
    // binders from this context.
    std::shared_ptr<MVCContext> context =
        engine.GetScene().CreateGameObject("Game")->AddComponent<MVCContextRoot<MVCContext>>()->context();
    int finishes = 0;
    int downloadDispatches = 0;
    std::vector<std::string> started;
};

}  // namespace quarry::testing_content
