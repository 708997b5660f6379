/*
 * Tells an object's entity kind by testing its runtime class against the view, saved record and
 * runtime classes of each kind in turn. The tests need complete types, which is why all those
 * headers are included here.
 */
#include "model/utils/EntityUtils.hpp"

#include "model/records/PlayerAgentData.hpp"
#include "model/records/PlayerForgeData.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "model/records/PlayerStationData.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "model/runtime/ForgeRuntimeVO.hpp"
#include "model/runtime/GateRuntimeVO.hpp"
#include "model/runtime/ResourceRuntimeVO.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "model/views/IAgentView.hpp"
#include "model/views/IEnvironmentView.hpp"
#include "model/views/IForgeView.hpp"
#include "model/views/IGateView.hpp"
#include "model/views/IResourceView.hpp"
#include "model/views/IStationView.hpp"

namespace quarry {

namespace {

// Folds one pointer cast per listed type with a logical or, stopping at the first match; a failed
// pointer cast gives null instead of throwing.
template <typename... TKinds>
bool IsAnyOf(const engine::Object& object) {
    return ((dynamic_cast<const TKinds*>(&object) != nullptr) || ...);
}

}  // namespace

// The first matching group wins, so an object fitting two groups takes the earlier kind.
EntityType EntityUtils::GetEntityType(const engine::Object& object) {
    if (IsAnyOf<IStationView, PlayerStationData, StationRuntimeVO>(object)) {
        return EntityType::Station;
    }
    if (IsAnyOf<IResourceView, PlayerResourceData, ResourceRuntimeVO>(object)) {
        return EntityType::Resource;
    }
    if (IsAnyOf<IAgentView, PlayerAgentData, AgentRuntimeVO>(object)) {
        return EntityType::Agent;
    }
    if (IsAnyOf<IGateView, PlayerGateData, GateRuntimeVO>(object)) {
        return EntityType::Gate;
    }
    // Only a view is tested for this kind.
    if (IsAnyOf<IEnvironmentView>(object)) {
        return EntityType::Environment;
    }
    if (IsAnyOf<IForgeView, PlayerForgeData, ForgeRuntimeVO>(object)) {
        return EntityType::Forge;
    }
    return EntityType::None;
}

}  // namespace quarry
