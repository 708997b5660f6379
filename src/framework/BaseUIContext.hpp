#pragma once

#include "framework/MVCContext.hpp"

namespace quarry {

/// The context of the screen system. Made by the root-object form it writes "UI Canvas Context Created"; the
/// parameterless form (used by roots) writes nothing.
class BaseUIContext : public MVCContext {
protected:
    void OnMadeWithRootObject() override;
};

}  // namespace quarry
