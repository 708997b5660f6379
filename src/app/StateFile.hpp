#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Fwd.hpp"

namespace quarry {

/// The --dump-state / --import-state form of both stores:
/// {"save": {"<key>": "<exact stored text>", ...}, "preferences": {"<key>": "<text>", ...}}.
/// Keys never written are absent.
class StateFile {
public:
    [[nodiscard]] static std::string Dump(const engine::SaveStore& save, const engine::PreferencesStore& preferences);
    /// Writes every text of the file into the stores in one batch. A file that is not of this form changes
    /// nothing and is reported in one error line; false then.
    [[nodiscard]] static bool Import(std::string_view text, engine::SaveStore& save,
                                     engine::PreferencesStore& preferences);
};

}  // namespace quarry
