#include "toolkit/SignalBase.hpp"

namespace toolkit {

SignalBase::SignalBase() : alive(std::make_shared<char>()) {}

SignalBase::~SignalBase() = default;

SignalBase::DispatchScope::DispatchScope(SignalBase& signal) : signal(signal) {
    ++signal.dispatchDepth;
}

SignalBase::DispatchScope::~DispatchScope() {
    if (--signal.dispatchDepth == 0) {
        signal.CompactTypedListeners();
        signal.baseListeners.Compact();
        signal.onceBaseListeners.Compact();
    }
}

void SignalBase::CallBaseListeners(std::size_t count, std::size_t onceCount, const std::vector<Value>& values) {
    baseListeners.CallFirst(count, false, *this, values);
    onceBaseListeners.CallFirst(onceCount, true, *this, values);
}

Connection SignalBase::MakeConnection(ListenerId id) {
    return Connection(*this, alive, id);
}

bool SignalBase::RemoveListener(ListenerId id) {
    return RemoveTypedListener(id) || baseListeners.Remove(id, IsDispatching()) ||
           onceBaseListeners.Remove(id, IsDispatching());
}

bool SignalBase::HasListener(ListenerId id) const {
    return HasTypedListener(id) || baseListeners.Contains(id) || onceBaseListeners.Contains(id);
}

}  // namespace toolkit
