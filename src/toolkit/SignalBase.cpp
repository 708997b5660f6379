/*
 * Keeps the untyped half of signal dispatch: how deeply dispatches are nested, which value list
 * the innermost one uses, and which list holds a given listener id. Compaction waits until the
 * outermost dispatch ends, because an outer one may still be walking the lists. Each dispatch
 * borrows a reusable value list and puts the outer one back when it ends.
 */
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

// Taking the spare leaves it null, so a nested dispatch does not write into the outer one's list.
SignalBase::DispatchValues::DispatchValues(SignalBase& signal)
    : signal(signal),
      values(signal.spareValues ? std::move(signal.spareValues) : std::make_shared<std::vector<Value>>()),
      outer(signal.currentValues) {
    signal.currentValues = &values;
}

SignalBase::DispatchValues::~DispatchValues() {
    signal.currentValues = outer;
    // A higher count means a holder kept the list through ShareValues, so clearing it would empty
    // that holder's data.
    if (values.use_count() == 1) {
        values->clear();
        signal.spareValues = std::move(values);
    }
}

std::shared_ptr<const std::vector<Value>> SignalBase::ShareValues(const std::vector<Value>& values) const {
    // Compared by address: another list with equal values still gives null.
    if (currentValues != nullptr && currentValues->get() == &values) {
        return *currentValues;
    }
    return nullptr;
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
