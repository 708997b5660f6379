#pragma once

#include <optional>

#include "app/LaunchOptions.hpp"

namespace quarry {

/// Reads the command line. `--help` and `--version` print and end the program with code 0; a bad command line
/// prints why and ends it with code 2.
class CommandLine {
public:
    struct Result {
        std::optional<LaunchOptions> options;
        int exitCode = 0;
    };

    [[nodiscard]] static Result Parse(int argc, const char* const* argv);
    /// $XDG_DATA_HOME/quarry, else ~/.local/share/quarry, else ./quarry-data.
    [[nodiscard]] static std::filesystem::path DefaultDataDir();
};

}  // namespace quarry
