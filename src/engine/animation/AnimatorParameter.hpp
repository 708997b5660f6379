#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A parameter's name as a number, so that game code can look it up once and then set it without text.
using AnimatorParameterId = std::uint32_t;

enum class AnimatorParameterKind : std::uint8_t { Bool = 0, Trigger = 1 };

/// A named input of an animator controller: a bool the game sets and clears, or a trigger that stays set until a
/// transition uses it.
struct AnimatorParameter {
    /// The same number for the same name in every controller (32-bit FNV-1a of the name's bytes).
    [[nodiscard]] static constexpr AnimatorParameterId IdOf(std::string_view name) {
        AnimatorParameterId hash = 2166136261u;
        for (const char c : name) {
            hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
        }
        return hash;
    }

    std::string name;
    AnimatorParameterId id = 0;
    AnimatorParameterKind kind = AnimatorParameterKind::Bool;
    /// A bool's value whenever a controller is given; triggers always start cleared.
    bool defaultValue = false;
};

}  // namespace engine
