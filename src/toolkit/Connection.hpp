#pragma once

#include <memory>

#include "toolkit/ListenerList.hpp"

namespace toolkit {

class SignalBase;

/// A weak handle on one listener of a signal: copyable, safe to use after the signal is gone.
class Connection {
public:
    Connection() = default;

    /// Takes the listener off its signal; nothing when already gone.
    void Disconnect();
    [[nodiscard]] bool IsConnected() const;

private:
    friend class SignalBase;
    Connection(SignalBase& signal, std::weak_ptr<void> signalAlive, ListenerId id);

    SignalBase* signal = nullptr;
    std::weak_ptr<void> signalAlive;
    ListenerId id = 0;
};

}  // namespace toolkit
