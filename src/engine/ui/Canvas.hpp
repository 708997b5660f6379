#pragma once

#include "engine/scene/Component.hpp"

namespace engine {

/// The root of a user-interface tree: the objects with rect transforms below it are laid out and drawn on screen.
class Canvas final : public Component {};

}  // namespace engine
