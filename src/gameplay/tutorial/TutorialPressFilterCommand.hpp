#pragma once

#include <memory>

#include "engine/math/Vector3.hpp"
#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

/// The first step of a press on the ground while a tutorial step holds the press chain: hands on the entity on
/// the pressed node when the step accepts it, else ends the press. Unlike the normal first step it makes no test
/// of presses over a control, since the tutorial's canvas blocker lies over every control.
class TutorialPressFilterCommand : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() final;

protected:
    [[nodiscard]] virtual bool Accepts(const IEntityRuntimeVO& entity) const = 0;

private:
    engine::Vector3 _point;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
};

}  // namespace quarry
