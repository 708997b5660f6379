#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class ILevelListModel;
class LevelVO;

/// Lays out every level of the current scene, in list order: its stations, rocks, gates and forges, then its
/// decoration and floor; each entity carries its own level's number. Then the saved agents and bubbles come back.
class LoadEntitiesRoutingCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    void LoadLevel(const std::shared_ptr<LevelVO>& levelVO);

    std::shared_ptr<ILevelListModel> _levelListModel;
};

}  // namespace quarry
