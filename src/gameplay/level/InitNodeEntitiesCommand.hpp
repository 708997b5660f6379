#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/signals/GameSignals.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

/// Lets the placed entity views take their nodes (`GridSignals.InitEntity`), then restores the saved assignments
/// (`GameSignals.InitEntityAssignments`). Ends the level load's placing and every agent's creation.
class InitNodeEntitiesCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<GridSignals> _gridSignals;
    std::shared_ptr<GameSignals> _gameSignals;
};

}  // namespace quarry
