#pragma once

#include <memory>
#include <string_view>

#include "model/enums/EntityType.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/lists/IForgeListModel.hpp"
#include "model/lists/IGateListModel.hpp"
#include "model/lists/IResourceListModel.hpp"
#include "model/lists/IStationListModel.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"

namespace toolkit {
class Injector;
}  // namespace toolkit

namespace quarry {

/// The five list models of placed entities, searched by kind or in the order stations, rocks, agents, gates,
/// forge.
class EntityListModels {
public:
    void Inject(toolkit::Injector& injector);
    /// Decoration, unknown kinds and kinds whose model is bound to nothing give nothing.
    [[nodiscard]] std::shared_ptr<IEntityRuntimeVO> FindByType(EntityType entityType,
                                                               std::string_view entityRuntimeId) const;
    [[nodiscard]] std::shared_ptr<IEntityRuntimeVO> FindByRuntimeId(std::string_view entityRuntimeId) const;

private:
    std::shared_ptr<IStationListModel> _stationListModel;
    std::shared_ptr<IResourceListModel> _resourceListModel;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<IGateListModel> _gateListModel;
    std::shared_ptr<IForgeListModel> _forgeListModel;
};

}  // namespace quarry
