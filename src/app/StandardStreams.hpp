#pragma once

#include <string_view>

namespace quarry {

/// The standard streams the program was started with.
class StandardStreams {
public:
    /// Call first thing. Puts a read-only /dev/null in the place of stdin, stdout or stderr when it is closed, so
    /// that no file the game opens later takes its number (the state dump would land in the save file) while a
    /// write there still fails; and makes a write to a pipe nobody reads fail instead of ending the process.
    static void Guard();
    /// Writes all of the text to stdout and flushes it. False when some of it could not be written; errno says why.
    [[nodiscard]] static bool WriteOut(std::string_view text);
};

}  // namespace quarry
