#pragma once

#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"

namespace quarry {

class IEntityView;

/// Creates the agent a request asks for on the request's node: its saved record (the one already at the node, whose
/// runtime id and level win, or a new one), its value object (the one listed at the node, or a new one) and its view
/// from the pool, registered under the grid. The view is placed, and its nodes taken, when the entities are next
/// initialised.
/// Order: configuration and view first, so a request that cannot be met (an unknown configuration id, no node, a
/// view the pool cannot give) records nothing; then record, value object, view set-up, `Initialize`.
/// Nothing comes back, after one error line, for a request that cannot be met.
class CreateAgentFunction final
    : public MVCFunction<std::shared_ptr<AgentRuntimeVO>, std::shared_ptr<AgentCreationInfoContainer>> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::shared_ptr<AgentRuntimeVO> Execute(std::shared_ptr<AgentCreationInfoContainer> request) override;

private:
    [[nodiscard]] std::shared_ptr<IEntityView> TakeView(const AgentConfigVO& config);
    [[nodiscard]] std::shared_ptr<PlayerAgentData> GetOrAddRecord(const AgentConfigVO& config,
                                                                  const AgentCreationInfoContainer& request,
                                                                  Vector2Int nodeId);
    [[nodiscard]] std::shared_ptr<AgentRuntimeVO> GetOrAddRuntimeData(const AgentConfigVO& config,
                                                                      const PlayerAgentData& record);
    void SetUpView(IEntityView& view, const PlayerAgentData& record);

    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<IGridModel> _gridModel;
    std::shared_ptr<IPoolListModel> _poolListModel;
};

}  // namespace quarry
