#pragma once

namespace quarry {

/// The process exit codes (documented in the README).
enum ExitCode : int {
    kExitOk = 0,
    kExitBadCommandLine = 2,
    /// The data folder cannot be used: it cannot be made or written, another Quarry holds it, save.db stayed busy or
    /// its path is too long.
    kExitBadDataFolder = 3,
    /// A dump or a screenshot could not be written (a full disk, a closed stdout).
    kExitOutputNotWritten = 4,
    /// The run counted frames from the level start, and no level started (after --frames, or after 36,000 frames).
    kExitLevelNeverStarted = 5,
};

/// A run stopped by a signal before the game started ends as the shell reports a process the signal ended.
[[nodiscard]] constexpr int ExitCodeOfSignal(int signal) {
    return 128 + signal;
}

}  // namespace quarry
