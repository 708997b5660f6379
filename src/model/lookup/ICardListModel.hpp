#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"
#include "model/config/CardConfigVO.hpp"
#include "model/config/CardContainerType.hpp"
#include "model/config/CardReward.hpp"

namespace quarry {

/// The manager cards of the configuration.
class ICardListModel : public virtual engine::Object {
public:
    /// Every card, in the asset's order.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<CardConfigVO>>& GetCardConfigVOList() const = 0;
    /// By configuration id; nothing for an unknown id.
    [[nodiscard]] virtual std::shared_ptr<CardConfigVO> GetCardConfigVO(std::string_view cardConfigName) const = 0;
    /// The card a chest's reward row stands for: a station card of the row's station type and rarity, or a forge
    /// card of its rarity; nothing for rows of other kinds.
    [[nodiscard]] virtual std::shared_ptr<CardConfigVO> GetCardConfigVO(const CardReward& cardReward) const = 0;
    /// The first card that fits the slot: same holder kind and rarity, and for a station the same station type.
    [[nodiscard]] virtual std::shared_ptr<CardConfigVO> GetCardConfigVO(const CardContainerType& data) const = 0;
};

}  // namespace quarry
