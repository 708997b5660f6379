#pragma once

#include "model/commands/CardsCommandBase.hpp"

namespace quarry {

/// Takes spent cards from their stack (never below 0) and announces it; nothing without a card.
class RemoveCardsCommand final : public CardsCommandBase {
public:
    void Execute() override;
};

}  // namespace quarry
