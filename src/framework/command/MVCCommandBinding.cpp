/*
 * Builds up a binding by chained calls, each of which changes one setting and returns the binding.
 */
#include "framework/command/MVCCommandBinding.hpp"

#include <algorithm>

#include "framework/command/MVCCommandBinder.hpp"

namespace quarry {

MVCCommandBinding::MVCCommandBinding(MVCCommandBinder& binder, toolkit::SignalBase& key)
    : binder(&binder), key(&key), commands(std::make_shared<const CommandList>()) {}

MVCCommandBinding& MVCCommandBinding::To(const MVCCommandType& commandType) {
    if (std::find(commands->begin(), commands->end(), commandType) == commands->end()) {
        // Copied, not extended in place: adding C to A, B makes a new list, and a run already
        // holding A, B still ends after B.
        auto grown = std::make_shared<CommandList>(*commands);
        grown->push_back(commandType);
        commands = std::move(grown);
    }
    // Called even when the type was already listed.
    binder->ResolveBinding(*this);
    return *this;
}

MVCCommandBinding& MVCCommandBinding::InSequence() {
    isSequence = true;
    return *this;
}

MVCCommandBinding& MVCCommandBinding::InParallel() {
    isSequence = false;
    return *this;
}

MVCCommandBinding& MVCCommandBinding::Once() {
    isOnce = true;
    return *this;
}

}  // namespace quarry
