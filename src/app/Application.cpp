#include "app/Application.hpp"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "app/ExitCode.hpp"
#include "app/StateFile.hpp"
#include "app/WallClockSetting.hpp"
#include "engine/files/Files.hpp"
#include "engine/log/FileLogSink.hpp"
#include "engine/log/Log.hpp"
#include "engine/log/StderrLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/loop/HeadlessLoop.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/storage/PreferencesStore.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "engine/storage/SaveStore.hpp"
#include "engine/time/SystemWallClock.hpp"
#include "engine/web/WebClient.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/config/ConfigDataValidator.hpp"
#include "startup/GameComponents.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "Application";

void OnStopSignal(int) {
    Application::StopRequested().store(true);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

std::atomic<bool>& Application::StopRequested() {
    static std::atomic<bool> stopRequested{false};
    return stopRequested;
}

bool Application::PrepareDataFolder() const {
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error || !std::filesystem::is_directory(options.dataDir)) {
        return false;
    }
    const std::filesystem::path probe = options.dataDir / ".write-test";
    const bool writable = static_cast<bool>(std::ofstream(probe) << "ok");
    std::filesystem::remove(probe, error);
    return writable;
}

int Application::Run() {
    const engine::StderrLogSink stderrSink;
    return RunLogged();
}

int Application::RunLogged() {
    if (!PrepareDataFolder()) {
        engine::Log::Error(kSender, "cannot use the data folder " + options.dataDir.string());
        return kExitBadDataFolder;
    }
    const engine::FileLogSink fileSink(options.dataDir / "quarry.log");
    return RunWithStores();
}

int Application::RunWithStores() {
    auto database = std::make_shared<engine::SaveDatabase>(options.dataDir);
    engine::SaveStore save(database);
    engine::PreferencesStore preferences(database);
    if (!options.importState.empty()) {
        const std::optional<std::string> text = ReadFile(options.importState);
        if (!text || !StateFile::Import(*text, save, preferences)) {
            engine::Log::Error(kSender, "cannot import the state file " + options.importState.string());
            return kExitBadCommandLine;
        }
    }
    RunEngine();
    if (options.dumpState) {
        const std::string dump = StateFile::Dump(save, preferences) + "\n";
        std::fwrite(dump.data(), 1, dump.size(), stdout);
    }
    return kExitOk;
}

void Application::RunEngine() {
    engine::EngineSettings settings;
    settings.seed = options.seed;
    settings.steppedClocks = true;
    if (!options.wallClock.empty()) {
        settings.wallClockStart = WallClockSetting::Resolve(options.wallClock, engine::SystemWallClock().Now());
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    engine::Log::Info(kSender, "Quarry " + engine::DeviceInfo::ApplicationVersion() + " starting");
    if (!options.headless) {
        engine::Log::Info(kSender, "no window support yet: running headless");
    }
    engine::Resources::SetRoot(options.contentDir / "Resources");
    engine::Engine engine(settings);
    const engine::Files files(options.dataDir, options.contentDir);
    engine::WebClient webClient(engine, options.contentDir);
    // The shared registry lives as long as the process, so the game's types go into it once, however many runs.
    static const bool isRegistered = (GameComponents::Register(engine::ComponentRegistry::Shared()), true);
    (void)isRegistered;
    // Broken configuration is reported once, up front; the game still runs on the lookups' own fallbacks.
    ConfigDataValidator(ConfigDataSet::LoadAll()).Run();
    const std::int64_t frames = engine::HeadlessLoop::Run(engine, options.frames, options.realtime, StopRequested());
    engine::Log::Info(kSender, "stopped after " + std::to_string(frames) + " frames");
}

}  // namespace quarry
