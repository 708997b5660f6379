/*
 * Accepts an entity when its view can be fetched as ISelectable and refuses it when that gives
 * null.
 */
#include "gameplay/tutorial/CheckNodeSelectorWithoutScreenRaycastCommand.hpp"

#include "model/views/ISelectable.hpp"

namespace quarry {

bool CheckNodeSelectorWithoutScreenRaycastCommand::Accepts(const IEntityRuntimeVO& entity) const {
    return entity.GetEntityView<ISelectable>() != nullptr;
}

}  // namespace quarry
