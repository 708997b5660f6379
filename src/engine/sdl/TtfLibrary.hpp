#pragma once

namespace engine {

/// SDL_ttf, ready for as long as this lives (the library counts its users).
class TtfLibrary {
public:
    TtfLibrary();
    ~TtfLibrary();
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;

    [[nodiscard]] bool IsReady() const { return isReady; }

private:
    bool isReady = false;
};

}  // namespace engine
