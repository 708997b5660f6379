#pragma once

#include <string>

namespace engine {

/// SDL's video and event subsystems, up for as long as this lives (SDL counts its users). A machine without a
/// display counts as a failure even though SDL would start its "offscreen" or "dummy" driver there: those only
/// serve when the environment asks for them by name (SDL_VIDEODRIVER=offscreen, as the tests do).
class SdlVideo {
public:
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    /// Empty when the subsystems are up; otherwise why they are not.
    [[nodiscard]] const std::string& Failure() const { return failure; }
    /// Whether SDL draws into memory only (its "offscreen" driver): windows then show nothing.
    [[nodiscard]] bool IsOffscreen() const { return isOffscreen; }

private:
    std::string failure;
    bool isUp = false;
    bool isOffscreen = false;
};

}  // namespace engine
