#pragma once

#include "model/commands/CurrencyCommandBase.hpp"

namespace quarry {

/// Adds the requested elixir and announces it.
class AddElixirCurrencyCommand final : public CurrencyCommandBase {
public:
    void Execute() override;
};

}  // namespace quarry
