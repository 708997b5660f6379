#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class LevelSignals;

/// The game starts once the launch is over: the first level load.
class InitGameCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<LevelSignals> _levelSignals;
};

}  // namespace quarry
