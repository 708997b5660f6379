#pragma once

#include "model/commands/CurrencyCommandBase.hpp"

namespace quarry {

/// Adds the requested diamonds and announces it.
class AddDiamondCurrencyCommand final : public CurrencyCommandBase {
public:
    void Execute() override;
};

}  // namespace quarry
