#pragma once

#include <optional>
#include <ostream>
#include <string_view>

namespace quarry {

/// The bundle tool's commands (quarry-bundle --help):
///   pack --type T --name N --version V --output FILE FOLDER   builds a bundle file from a folder of templates
///   check --type T FILE                                        checks a bundle file; prints its type, name,
///                                                              version and object names
/// A type is the bundle type's number or its name in any case ("stoneage", "5"). Components are checked against
/// the engine's and the game's component types. Error lines go to the log (stderr).
class BundleTool {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitRefused = 1;
    static constexpr int kExitBadCommandLine = 2;

    static int Run(int argc, const char* const* argv, std::ostream& out);
    /// The bundle type a command-line word names; nothing for none.
    [[nodiscard]] static std::optional<int> ParseType(std::string_view word);
};

}  // namespace quarry
