#pragma once

#include <memory>

#include "engine/scene/Object.hpp"

namespace quarry {

class TutorialAction;

/// The tutorial's progress: which step runs, and the lookup of the next one.
class ITutorialModel : public virtual engine::Object {
public:
    /// The step started last; it stays after it completes, until another starts or it is killed.
    [[nodiscard]] virtual std::shared_ptr<TutorialAction> ActiveTutorialAction() const = 0;
    /// Creates and registers the step of the saved id on the current level and starts it at the frame's end;
    /// nothing changes when there is none.
    virtual void CheckTutorialStep() = 0;
    /// The active step's listeners and bindings go (its `OnRemove` only) and no step is active.
    virtual void KillActiveTutorial() = 0;
};

}  // namespace quarry
