#include "app/Application.hpp"

#include <csignal>
#include <fstream>
#include <system_error>

#include "app/ExitCode.hpp"
#include "app/WallClockSetting.hpp"
#include "engine/DeviceInfo.hpp"
#include "engine/Engine.hpp"
#include "engine/FileLogSink.hpp"
#include "engine/HeadlessLoop.hpp"
#include "engine/Log.hpp"
#include "engine/StderrLogSink.hpp"
#include "engine/SystemWallClock.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "Application";

void OnStopSignal(int) {
    Application::StopRequested().store(true);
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
    engine::StderrLogSink stderrSink;
    engine::Log::AddSink(stderrSink);
    if (!PrepareDataFolder()) {
        engine::Log::Error(kSender, "cannot use the data folder " + options.dataDir.string());
        engine::Log::RemoveSink(stderrSink);
        return kExitBadDataFolder;
    }
    engine::FileLogSink fileSink(options.dataDir / "quarry.log");
    engine::Log::AddSink(fileSink);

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
    {
        engine::Engine engine(settings);
        const std::int64_t frames =
            engine::HeadlessLoop::Run(engine, options.frames, options.realtime, StopRequested());
        engine::Log::Info(kSender, "stopped after " + std::to_string(frames) + " frames");
    }
    engine::Log::RemoveSink(fileSink);
    engine::Log::RemoveSink(stderrSink);
    return kExitOk;
}

}  // namespace quarry
