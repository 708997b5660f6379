/*
 * Switches a pooled view's object on when it is taken and, on return, off before unregistering it.
 */
#include "world/entities/PoolableEntityView.hpp"

#include "engine/scene/GameObject.hpp"

namespace quarry {

void PoolableEntityView::OnGetFromPool() {
    GetGameObject().SetActive(true);
}

void PoolableEntityView::OnReturnFromPool() {
    StopGlide();
    GetGameObject().SetActive(false);
    RemoveRegistration();
}

}  // namespace quarry
