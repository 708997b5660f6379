#pragma once

#include <memory>

#include "engine/math/Vector3.hpp"
#include "engine/scene/GameObject.hpp"
#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"

namespace quarry {

/// The first step of a press on the ground: hands on the value object standing on the pressed node when its view
/// can be picked. A press over a user-interface control, on a node without an entity, or on an entity that cannot
/// be picked ends the press here.
class CheckNodeSelectorCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    [[nodiscard]] bool IsPointerOverUiControl() const;

    engine::Vector3 _point;
    std::shared_ptr<engine::GameObject> _contextView;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
};

}  // namespace quarry
