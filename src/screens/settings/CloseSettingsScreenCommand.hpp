#pragma once

#include "framework/command/MVCCommand.hpp"

namespace quarry {

/// The settings screen has closed; nothing follows from it yet.
class CloseSettingsScreenCommand final : public MVCCommand<> {
public:
    void Execute() override {}
};

}  // namespace quarry
