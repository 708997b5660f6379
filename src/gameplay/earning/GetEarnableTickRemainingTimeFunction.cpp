/*
 * Reads the tick length from an entity's duration property; it is the full length, with no
 * progress already made taken off.
 */
#include "gameplay/earning/GetEarnableTickRemainingTimeFunction.hpp"

#include "model/properties/Duration.hpp"

namespace quarry {

float GetEarnableTickRemainingTimeFunction::Execute(std::shared_ptr<IEarnableEntityRuntimeVO> earnable) {
    const std::shared_ptr<quarry::Duration> duration = earnable ? earnable->Duration() : nullptr;
    return duration ? duration->GetFloat() : 0.0f;
}

}  // namespace quarry
