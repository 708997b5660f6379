/*
 * Runs a timed burst that resists early return: `_isParticleCompleted` stays false until the delay
 * fires, and Hide and Clear act only while it is true.
 */
#include "world/indicators/MergedIndicator.hpp"

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/tween/Tween.hpp"

namespace quarry {

void MergedIndicator::Initialize(const std::string& runtimeId) {
    NodeIndicatorBase::Initialize(runtimeId);
    _isParticleCompleted = false;
}

void MergedIndicator::Show(engine::Vector3 centerPoint, std::function<void()> hideCallback) {
    NodeIndicatorBase::Show(centerPoint);
    // Showing again restarts the time: after a second call at 0.5 s the burst ends at 1.2 s.
    KillDelay();
    _delayCall = GetGameObject().GetScene().GetEngine().Tweens().DelayedCall(
        kBurstSeconds, [this, hideCallback = std::move(hideCallback)] {
            // Set before the callback, which may lead to Clear; with the flag still false, Clear
            // would refuse.
            _isParticleCompleted = true;
            if (hideCallback) {
                hideCallback();
            }
        });
}

void MergedIndicator::Hide() {
    if (_isParticleCompleted) {
        NodeIndicatorBase::Hide();
    }
}

bool MergedIndicator::Clear() {
    if (!_isParticleCompleted) {
        return false;
    }
    KillDelay();
    _isParticleCompleted = false;
    return NodeIndicatorBase::Clear();
}

void MergedIndicator::OnDestroy() {
    // The delay's callback captures this, so it must not outlast the marker.
    KillDelay();
}

void MergedIndicator::KillDelay() {
    if (_delayCall) {
        _delayCall->Kill();
        _delayCall.reset();
    }
}

}  // namespace quarry
