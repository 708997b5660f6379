#pragma once

#include <functional>
#include <memory>

#include "world/indicators/NodeIndicatorBase.hpp"

namespace engine {
class Tween;
}  // namespace engine

namespace quarry {

/// The short burst on the agent a merge produced. It cannot be hidden or freed before its delay has run, whatever
/// asks; the delay counts real time, so a paused game still ends it.
class MergedIndicator final : public NodeIndicatorBase {
public:
    static constexpr float kBurstSeconds = 0.7f;

    void Initialize(const std::string& runtimeId) override;
    using NodeIndicatorBase::Show;
    /// Order: shown; a delay still running is killed; a new one marks the burst done, then calls `hideCallback`.
    virtual void Show(engine::Vector3 centerPoint, std::function<void()> hideCallback);
    /// Only once the burst is done.
    void Hide() override;
    /// False, changing nothing, until the burst is done.
    bool Clear() override;

    [[nodiscard]] bool IsParticleCompleted() const { return _isParticleCompleted; }

protected:
    void OnDestroy() override;

private:
    void KillDelay();

    bool _isParticleCompleted = false;
    std::shared_ptr<engine::Tween> _delayCall;
};

}  // namespace quarry
