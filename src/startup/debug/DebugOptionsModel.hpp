#pragma once

#include <memory>
#include <vector>

#include "engine/debug/IDebugOptionContainer.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

class LevelSignals;

/// The testing actions of the debug console: stop the running level, or complete it and go on to the next.
class DebugOptionsModel final : public engine::IDebugOptionContainer, public toolkit::IInjectable {
public:
    static constexpr const char* kStopCategory = "Level Stopper";
    static constexpr const char* kCompleteCategory = "Level Changer";

    void Inject(toolkit::Injector& injector) override;

    /// Stop: every agent leaves its work and every earning tick stops.
    void StopLevel();
    /// Stop, Completed and the claim, in that order: the next level loads at the frame's end, without the
    /// next-mine pop-up or the chest screen.
    void CompleteLevel();

    /// StopLevel, then CompleteLevel, under their categories.
    [[nodiscard]] std::vector<engine::DebugOption> DebugOptions() override;

private:
    std::shared_ptr<LevelSignals> _levelSignals;
};

}  // namespace quarry
