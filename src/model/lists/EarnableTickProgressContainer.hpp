#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "framework/update/IScheduledUpdateAction.hpp"
#include "model/runtime/IEarnableEntityRuntimeVO.hpp"

namespace quarry {

/// The earning tick of one station or the forge: the argument of the tick signals, filled by the tick rules.
class EarnableTickProgressContainer : public engine::Object {
public:
    /// Seconds left of the running tick, in single precision.
    [[nodiscard]] float RemainingTime() const { return duration - progress; }

    std::shared_ptr<IEarnableEntityRuntimeVO> earnableEntityRuntimeVO;
    /// Seconds of the running tick.
    float progress = 0.0f;
    /// Seconds of one tick.
    float duration = 0.0f;
    /// The running tick's action, or nothing.
    std::shared_ptr<IScheduledUpdateAction> updateAction;
};

}  // namespace quarry
