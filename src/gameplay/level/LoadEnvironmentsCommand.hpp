#pragma once

#include "framework/command/MVCCommand.hpp"

namespace quarry {

/// A step of the level load kept for its place; it changes nothing (each level's decoration is laid out with its
/// entities).
class LoadEnvironmentsCommand final : public MVCCommand<> {
public:
    void Execute() override {}
};

}  // namespace quarry
