/*
 * Toggles the active state of the owning scene object as the item leaves and re-enters its pool.
 */
#include "gameplay/pool/PoolableItem.hpp"

#include "engine/scene/GameObject.hpp"

namespace quarry {

void PoolableItem::OnGetFromPool() {
    GetGameObject().SetActive(true);
}

void PoolableItem::OnReturnFromPool() {
    GetGameObject().SetActive(false);
}

}  // namespace quarry
