#pragma once

#include <atomic>
#include <optional>

#include "app/InputScript.hpp"
#include "app/LaunchOptions.hpp"

namespace quarry {

/// One run of the game from parsed options to shutdown; returns the process exit code.
class Application {
public:
    explicit Application(LaunchOptions options) : options(std::move(options)) {}

    /// Set by SIGINT/SIGTERM: the frame loop ends and the game shuts down as when its window closes.
    static std::atomic<bool>& StopRequested();

    int Run();

private:
    /// Creates the data folder and checks that a file can be written in it.
    [[nodiscard]] bool PrepareDataFolder() const;
    int RunLogged();
    int RunWithStores();
    void RunEngine();

    LaunchOptions options;
    std::optional<InputScript> inputScript;
};

}  // namespace quarry
