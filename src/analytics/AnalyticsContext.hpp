#pragma once

#include <memory>

#include "framework/context/MVCContext.hpp"
#include "model/signals/AnalyticsSignals.hpp"

namespace quarry {

/// The only listener of the analytics signals: each one runs one command, which sends one event. It binds no models
/// of its own: its commands are given the game context's shared ones, and its functions run through the shared
/// function binder.
/// Its launch is the base's.
class AnalyticsContext : public MVCContext {
protected:
    /// Order: the base; the analytics signals; then one row per signal, none in sequence.
    void mapBindings() override;

    std::shared_ptr<AnalyticsSignals> _analyticsSignals;
};

}  // namespace quarry
