/*
 * Looks up placed entities by runtime id across the list models, one model per kind. FindByType
 * maps a kind to its model, and FindByRuntimeId calls it for one kind after another, so both treat
 * an unbound model alike. Inject has to run before either search: until then the model pointers
 * are null and a lookup finds nothing.
 */
#include "gameplay/queries/EntityListModels.hpp"

#include <array>

#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

/// A context without that kind's model has none of its entities.
template <typename TModel>
std::shared_ptr<IEntityRuntimeVO> FindIn(const std::shared_ptr<TModel>& model, std::string_view entityRuntimeId) {
    return model ? model->GetRuntimeData(entityRuntimeId) : nullptr;
}

}  // namespace

void EntityListModels::Inject(toolkit::Injector& injector) {
    injector.Get(_stationListModel);
    injector.Get(_resourceListModel);
    injector.Get(_agentListModel);
    injector.Get(_gateListModel);
    injector.Get(_forgeListModel);
}

std::shared_ptr<IEntityRuntimeVO> EntityListModels::FindByType(EntityType entityType,
                                                               std::string_view entityRuntimeId) const {
    switch (entityType) {
        case EntityType::Station:
            return FindIn(_stationListModel, entityRuntimeId);
        case EntityType::Resource:
            return FindIn(_resourceListModel, entityRuntimeId);
        case EntityType::Agent:
            return FindIn(_agentListModel, entityRuntimeId);
        case EntityType::Gate:
            return FindIn(_gateListModel, entityRuntimeId);
        case EntityType::Forge:
            return FindIn(_forgeListModel, entityRuntimeId);
        // With no default label, a compiler that warns about unhandled enum values flags a newly
        // added kind here.
        case EntityType::None:
        case EntityType::Environment:
            break;
    }
    return nullptr;
}

std::shared_ptr<IEntityRuntimeVO> EntityListModels::FindByRuntimeId(std::string_view entityRuntimeId) const {
    // The order decides which entity wins if one id were listed under two kinds: a station would
    // be returned before a gate. A kind left out of this array is not found by id alone, even if
    // FindByType handles it.
    constexpr std::array kSearchOrder{EntityType::Station, EntityType::Resource, EntityType::Agent, EntityType::Gate,
                                      EntityType::Forge};
    for (EntityType entityType : kSearchOrder) {
        if (std::shared_ptr<IEntityRuntimeVO> found = FindByType(entityType, entityRuntimeId)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace quarry
