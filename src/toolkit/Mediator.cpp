#include "toolkit/Mediator.hpp"

namespace toolkit {

void Mediator::OnRegister() {
    _isRegistered = true;
    _isInited = true;
}

void Mediator::OnRemove() {
    _isRegistered = false;
}

void Mediator::OnEnabled() {
    if (!_isRegistered && _isInited) {
        OnRegister();
    }
}

void Mediator::OnDisabled() {
    if (_isRegistered && _isInited) {
        OnRemove();
    }
}

void Mediator::Record(Connection connection) {
    // Listeners the mediator took off itself leave dead records; dropping them keeps the list from growing with
    // every disable and enable.
    std::erase_if(recorded, [](const ScopedConnection& record) { return !record.IsConnected(); });
    recorded.emplace_back(std::move(connection));
}

void Mediator::OnDestroy() {
    recorded.clear();
}

}  // namespace toolkit
