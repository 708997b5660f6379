#pragma once

#include <unordered_map>

#include "framework/command/MVCCommandBinder.hpp"
#include "toolkit/ScopedConnection.hpp"
#include "toolkit/SignalBase.hpp"

namespace quarry {

/// The command binder of every context: bindings keyed by signal instances. It listens to a signal (as one of
/// its base listeners, after its direct listeners) once the signal's binding has a command type, and offers the
/// signal's values to each command's injection by the signal's argument types.
/// Warning: a command's creation throws SignalException, out of the signal's dispatch, when the signal has one
/// argument type twice (TypeMappedTwice), a value is null (NullValue) or no value fits a type (NoUnusedValue).
class MVCSignalCommandBinder final : public MVCCommandBinder {
public:
    void Unbind(toolkit::SignalBase& trigger) override;
    using MVCCommandBinder::Unbind;
    /// Stops listening to every bound signal: they no longer run this context's commands.
    void OnRemove() override;

protected:
    void ResolveBinding(MVCCommandBinding& binding) override;
    void OfferValues(const Run& run, const MVCCommandType& commandType, const SequenceData& data,
                     toolkit::InjectionOverlay& overlay) override;

private:
    std::unordered_map<const toolkit::SignalBase*, toolkit::ScopedConnection> listening;
};

}  // namespace quarry
