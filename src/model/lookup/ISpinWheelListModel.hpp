#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"
#include "model/config/SpinWheelConfigVO.hpp"

namespace quarry {

/// The spin wheel's gifts.
class ISpinWheelListModel : public virtual engine::Object {
public:
    /// The gift at that position; a position outside the list gives nothing after an error line.
    [[nodiscard]] virtual std::shared_ptr<SpinWheelConfigVO> GetSpinWheelConfigVO(std::int32_t index) const = 0;
    /// The first gift with that id, or nothing.
    [[nodiscard]] virtual std::shared_ptr<SpinWheelConfigVO> GetSpinWheelConfigVO(std::string_view configId) const = 0;
    /// In the order the wheel shows them.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<SpinWheelConfigVO>>& GetSpinWheelConfigVOList() const = 0;
    /// A gift drawn uniformly by position (the weights are not used here); nothing, after an error line, when
    /// there are no gifts.
    [[nodiscard]] virtual std::shared_ptr<SpinWheelConfigVO> GetRandomSpinWheelConfigVO() = 0;
};

}  // namespace quarry
