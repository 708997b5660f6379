#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// Points of the frame where engine services (input, tweens, drawing, saving) hook in.
/// Order within a frame: InputPoll, fixed steps, Start, Update, routines, Animation, LateUpdate, Draw,
/// end-of-frame routines, EndOfFrame, deferred destruction.
enum class FramePhase : std::uint8_t { InputPoll = 0, Animation = 1, Draw = 2, EndOfFrame = 3 };
/// How many FramePhase values there are: a new phase raises it.
inline constexpr std::size_t kFramePhaseCount = 4;

}  // namespace engine
