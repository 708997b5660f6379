#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/Fwd.hpp"

namespace quarry {

/// The --dump-state / --import-state form of both stores:
/// {"save": {"<key>": "<exact stored text>", ...}, "preferences": {"<key>": "<text>", ...}}.
/// Keys never written are absent. An imported file may also carry "frame" and "wallClock" (ignored).
class StateFile {
public:
    enum class ImportResult : std::uint8_t { Imported = 0, NotADump = 1, NotWritten = 2 };

    [[nodiscard]] static std::string Dump(const engine::SaveStore& save, const engine::PreferencesStore& preferences);
    /// Writes every text of the file into the stores in one batch. A file that is not of this form (including one
    /// with neither section, or with any other member) changes nothing and is reported in one error line.
    [[nodiscard]] static ImportResult Import(std::string_view text, engine::SaveStore& save,
                                             engine::PreferencesStore& preferences);
};

}  // namespace quarry
