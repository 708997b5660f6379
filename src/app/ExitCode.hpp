#pragma once

namespace quarry {

/// The process exit codes (documented in the README).
enum ExitCode : int { kExitOk = 0, kExitBadCommandLine = 2, kExitBadDataFolder = 3 };

}  // namespace quarry
