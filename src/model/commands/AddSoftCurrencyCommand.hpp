#pragma once

#include "model/commands/CurrencyCommandBase.hpp"

namespace quarry {

/// Adds the requested gold (a throttled write) and announces it.
class AddSoftCurrencyCommand final : public CurrencyCommandBase {
public:
    void Execute() override;
};

}  // namespace quarry
