#pragma once

#include <cstdint>
#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class IAgentListModel;
class IEnvironmentListModel;
class IForgeListModel;
class IGateListModel;
class IPlayerModel;
class IResourceListModel;
class IStationListModel;

/// The last step of a level's completion: the list models forget the completed level's entities (agents,
/// stations, rocks, gates, forges, decoration, in that order), then the player's data is written at once.
class ClearAllEntityListModelsCommand final : public MVCCommand<std::int32_t> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::int32_t completedLevel) override;

private:
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<IStationListModel> _stationListModel;
    std::shared_ptr<IResourceListModel> _resourceListModel;
    std::shared_ptr<IGateListModel> _gateListModel;
    std::shared_ptr<IForgeListModel> _forgeListModel;
    std::shared_ptr<IEnvironmentListModel> _environmentListModel;
    std::shared_ptr<IPlayerModel> _playerModel;
};

}  // namespace quarry
