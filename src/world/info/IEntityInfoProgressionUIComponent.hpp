#pragma once

#include "engine/scene/Object.hpp"

namespace quarry {

/// A part of an info element that shows the time left and a progress bar.
class IEntityInfoProgressionUIComponent : public virtual engine::Object {
public:
    virtual void SetProgressFillAmount(float progress) = 0;
    virtual void SetProgressText(float seconds) = 0;
    virtual void Show() = 0;
};

}  // namespace quarry
