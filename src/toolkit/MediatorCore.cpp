/*
 * Toggles registration through two flags: _isInited stays set after removal, which tells a removed
 * mediator from one never registered.
 */
#include "toolkit/MediatorCore.hpp"

#include <utility>

namespace toolkit {

void MediatorCore::OnRegister() {
    _isRegistered = true;
    _isInited = true;
}

void MediatorCore::OnRemove() {
    _isRegistered = false;
    recorded.clear();
}

void MediatorCore::OnEnabled() {
    if (!_isRegistered && _isInited) {
        // A virtual call, so a subclass's override runs and can list its listeners again.
        OnRegister();
    }
}

void MediatorCore::OnDisabled() {
    if (_isRegistered && _isInited) {
        OnRemove();
    }
}

void MediatorCore::Record(Connection connection) {
    recorded.emplace_back(std::move(connection));
}

}  // namespace toolkit
