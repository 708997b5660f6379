#include "toolkit/Mediator.hpp"

#include <utility>

namespace toolkit {

void Mediator::OnRegister() {
    _isRegistered = true;
    _isInited = true;
}

void Mediator::OnRemove() {
    _isRegistered = false;
    recorded.clear();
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
    recorded.emplace_back(std::move(connection));
}

void Mediator::OnDestroy() {
    recorded.clear();
}

}  // namespace toolkit
