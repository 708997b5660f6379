#pragma once

#include <memory>

#include "engine/scene/Object.hpp"

namespace quarry {

class EarnableTickProgressContainer;
class IEarnableEntityRuntimeVO;

/// The canvas of a kind that earns gold in ticks.
class IEarnableInfoCanvasView : public virtual engine::Object {
public:
    virtual void ProgressEarnableTickDuration(const std::shared_ptr<EarnableTickProgressContainer>& container) = 0;
    virtual void EarnableTickCompleted(const std::shared_ptr<EarnableTickProgressContainer>& container) = 0;
    /// The entity's panel shows the gold of one tick.
    virtual void UpdateEarningUI(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable, double earningValue) = 0;
};

}  // namespace quarry
