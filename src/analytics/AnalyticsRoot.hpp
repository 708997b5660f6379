#pragma once

#include "analytics/AnalyticsContext.hpp"
#include "framework/context/MVCContextRoot.hpp"

namespace quarry {

/// The root of the analytics context. Its object survives a change of scene, so the context and its bindings last
/// the whole run.
class AnalyticsRoot final : public MVCContextRoot<AnalyticsContext> {
protected:
    void BeforeCreateContext() override;
};

}  // namespace quarry
