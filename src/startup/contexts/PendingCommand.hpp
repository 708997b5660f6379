#pragma once

#include "framework/command/MVCCommand.hpp"

namespace quarry {

/// Holds the place of `TCommand` in a sequence until that command is built: a type of its own per command it
/// stands for (a binding holds each type once). It neither retains nor releases, so the binder hands the sequence's
/// values on to the next position unchanged. `TCommand` needs only a declaration.
template <typename TCommand>
class PendingCommand final : public MVCCommand<> {
public:
    void Execute() override {}
};

}  // namespace quarry
