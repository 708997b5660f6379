#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Object.hpp"
#include "model/config/StationCharacterConfigVO.hpp"
#include "model/config/StationCharacterToolConfigVO.hpp"
#include "model/enums/ToolType.hpp"

namespace quarry {

/// The worker figures that stand for manager cards at stations, and their tools.
class IStationCharacterModel : public virtual engine::Object {
public:
    /// The first figure of the card, or nothing.
    [[nodiscard]] virtual std::shared_ptr<StationCharacterConfigVO> GetCharacterConfigVO(
        std::string_view cardConfigId) const = 0;
    /// The first tool of the type, or nothing.
    [[nodiscard]] virtual std::shared_ptr<StationCharacterToolConfigVO> GetToolConfigVO(ToolType toolType) const = 0;
};

}  // namespace quarry
