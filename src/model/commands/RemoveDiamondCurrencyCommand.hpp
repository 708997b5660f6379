#pragma once

#include "model/commands/CurrencyCommandBase.hpp"

namespace quarry {

/// Removes the requested diamonds and announces it.
/// The signals go out whether or not the model removed the amount (a refused removal announces the unchanged
/// total and the negated amount): requesters check that the player can pay first.
class RemoveDiamondCurrencyCommand final : public CurrencyCommandBase {
public:
    void Execute() override;
};

}  // namespace quarry
