#pragma once

#include "engine/scene/Object.hpp"

namespace quarry {

/// The music and sound toggles as the player left them, for the run; nothing is saved.
class SettingsToggleState final : public engine::Object {
public:
    bool isMusicOn = true;
    bool isSoundOn = true;
};

}  // namespace quarry
