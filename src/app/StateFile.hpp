#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/Fwd.hpp"

namespace quarry {

/// The --dump-state / --import-state form of both stores, on one line:
/// {"frame": N, "wallClock": "YYYY-MM-DDThh:mm:ss", "save": {"<key>": "<exact stored text>", ...},
///  "preferences": {"<key>": "<text>", ...}}.
/// Keys never written are absent. An import ignores "frame" and "wallClock".
class StateFile {
public:
    enum class ImportResult : std::uint8_t { Imported = 0, NotADump = 1, NotWritten = 2 };

    /// The frame a dump was taken at and the wall clock's time then.
    struct Stamp {
        std::int64_t frame = 0;
        std::string wallClock;
    };

    /// Reads the stores as stored: a text still held back by the save throttle is not in it.
    [[nodiscard]] static std::string Dump(const Stamp& stamp, const engine::SaveStore& save,
                                          const engine::PreferencesStore& preferences);
    /// Writes every text of the file into the stores in one batch. A file that is not of this form (including one
    /// with neither section, or with any other member) changes nothing and is reported in one error line.
    [[nodiscard]] static ImportResult Import(std::string_view text, engine::SaveStore& save,
                                             engine::PreferencesStore& preferences);
};

}  // namespace quarry
