#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "model/enums/CardType.hpp"
#include "model/enums/EntityType.hpp"
#include "model/enums/StationType.hpp"

namespace quarry {

class ICardAssignableRuntimeVO;

/// A card slot: the entity that takes a manager card and the kind of card that fits it. The card-manager
/// screen's parameter and a card lookup key.
class CardContainerType : public engine::Object {
public:
    std::shared_ptr<ICardAssignableRuntimeVO> runtimeVO;
    EntityType entityType = EntityType::None;
    /// Compared only when `entityType` is Station.
    StationType stationType = StationType::Production;
    CardType cardType = CardType::Common;
};

}  // namespace quarry
