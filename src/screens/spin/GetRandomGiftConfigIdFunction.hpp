#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "framework/function/MVCFunction.hpp"

namespace engine {
class RandomSource;
}  // namespace engine

namespace quarry {

class IMVCFunctionBinder;
class ISpinWheelListModel;

/// Draws the wheel's gift by weight: the gifts of the wheel's slots only (the list's first eight), an Agent gift
/// weighing 0 while no agent slot is free. A draw that rounding leaves short of every share takes the last gift of
/// positive weight. Empty when no gift can be drawn.
class GetRandomGiftConfigIdFunction final : public MVCFunction<std::string> {
public:
    /// The slots of the wheel.
    static constexpr std::size_t kWheelSlots = 8;

    void Inject(toolkit::Injector& injector) override;
    std::string Execute() override;

private:
    std::shared_ptr<ISpinWheelListModel> _spinWheelListModel;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<engine::RandomSource> _random;
};

}  // namespace quarry
