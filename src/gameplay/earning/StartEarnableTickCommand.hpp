#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/runtime/IEarnableEntityRuntimeVO.hpp"

namespace quarry {

class IMVCFunctionBinder;

/// First step of a tick: hands on the entity's tick state with the tick length set, its progress kept.
/// An entity no list model lists ends the sequence as a failure, silently.
class StartEarnableTickCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IEarnableEntityRuntimeVO> earnable;
    std::shared_ptr<IMVCFunctionBinder> functionBinder;
};

}  // namespace quarry
