#pragma once

#include <memory>
#include <vector>

#include "framework/command/MVCCommandBodyState.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/Value.hpp"

namespace quarry {

class IMVCCommandBinder;

/// What every function form shares: a command body's plain state, which nothing reads or sets on a function,
/// and its injected command and injection binders. A function is never part of a sequence, so its steering
/// operations change nothing outside it.
class MVCFunctionBody : public MVCCommandBodyState {
public:
    void Inject(toolkit::Injector& injector) override;

    void Retain() override { SetRetained(true); }
    /// Only clears `retain`: there is no next command to hand the values to.
    void Release(std::vector<toolkit::Value> sequenceData = {}) override;
    /// Nothing: there is no sequence to stop.
    void Fail() override {}
    void Cancel() override {}
    /// Takes away every injected member.
    virtual void Restore();

protected:
    /// Only clear `retain`, like Release.
    void JumpTo(const MVCCommandType& target, std::vector<toolkit::Value> sequenceData) override;
    void JumpBackTo(const MVCCommandType& target, std::vector<toolkit::Value> sequenceData) override;

    std::shared_ptr<IMVCCommandBinder> commandBinder;
    std::shared_ptr<toolkit::InjectionBinder> injectionBinder;
};

}  // namespace quarry
