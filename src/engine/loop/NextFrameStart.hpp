#pragma once

#include <functional>

namespace engine {

class Engine;

/// Runs `work` once at the start of the next frame of `engine` (its input-poll phase), never within this call,
/// even when called from a hook of that phase. This is how asynchronous loads finish "on a later frame".
void RunAtNextFrameStart(Engine& engine, std::function<void()> work);

}  // namespace engine
