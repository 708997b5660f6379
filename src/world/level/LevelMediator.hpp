#pragma once

#include <memory>

#include "toolkit/Mediator.hpp"

namespace quarry {

class LevelSignals;

/// The debug key D, in every build: in each frame in which it went down, the level stops, completes and its
/// completion is claimed, so the next level loads at the frame's end without the pop-up or the chest.
class LevelMediator final : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override;

protected:
    void Update() override;

private:
    std::shared_ptr<LevelSignals> _levelSignals;
};

}  // namespace quarry
