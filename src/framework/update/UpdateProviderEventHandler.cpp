#include "framework/update/UpdateProviderEventHandler.hpp"

namespace quarry {

void UpdateProviderEventHandler::OnDestroy() {
    onUpdate.Clear();
    onFixedUpdate.Clear();
    onLateUpdate.Clear();
}

}  // namespace quarry
