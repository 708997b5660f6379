/*
 * Guards a raw signal pointer with a weak token: the pointer is followed only while the token has
 * not expired.
 */
#include "toolkit/Connection.hpp"

#include <utility>

#include "toolkit/SignalBase.hpp"

namespace toolkit {

Connection::Connection(SignalBase& signal, std::weak_ptr<void> signalAlive, ListenerId id)
    : signal(&signal), signalAlive(std::move(signalAlive)), id(id) {}

void Connection::Disconnect() {
    if (!signalAlive.expired()) {
        signal->RemoveListener(id);
    }
    // Without its token this handle stays disconnected; copies keep theirs and ask the signal.
    signalAlive.reset();
}

bool Connection::IsConnected() const {
    return !signalAlive.expired() && signal->HasListener(id);
}

}  // namespace toolkit
