#pragma once

#include "model/commands/CardsCommandBase.hpp"

namespace quarry {

/// The first step of the card sequence: adds the won cards (a new stack starts at level 1), announces them and
/// hands the card's configuration id to the next step. Without a card the sequence ends here.
class AddCardsCommand final : public CardsCommandBase {
public:
    void Execute() override;
};

}  // namespace quarry
