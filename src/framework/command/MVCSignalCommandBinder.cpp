/*
 * Connects signals to commands: a bound signal gets one base listener, which calls `ReactTo` when
 * the signal is dispatched, and `OfferValues` then lends the signal's values to the injection of
 * each command. The `listening` map holds one connection per signal, and dropping an entry ends
 * the listening. So `Unbind` and `OnRemove` work on that map, while the bindings themselves stay
 * with the base class.
 */
#include "framework/command/MVCSignalCommandBinder.hpp"

#include <span>
#include <string>
#include <vector>

#include "toolkit/SignalException.hpp"

namespace quarry {

namespace {

using ReactToSignal = void (MVCCommandBinder::*)(toolkit::SignalBase&, const std::vector<toolkit::Value>&);

[[noreturn]] void ThrowSignalError(toolkit::SignalExceptionType type, const std::string& message) {
    throw toolkit::SignalException(type, "MVCSignalCommandBinder => " + message);
}

}  // namespace

// A signal without a binding is left alone. Otherwise the connection goes first, so the signal can
// no longer reach a binding that is being removed.
void MVCSignalCommandBinder::Unbind(toolkit::SignalBase& trigger) {
    if (!GetBinding(trigger)) {
        return;
    }
    listening.erase(&trigger);
    MVCCommandBinder::Unbind(trigger);
}

void MVCSignalCommandBinder::OnRemove() {
    listening.clear();
}

void MVCSignalCommandBinder::ResolveBinding(MVCCommandBinding& binding) {
    toolkit::SignalBase& signal = binding.Key();
    // Checked before the call because the arguments of `emplace` are evaluated even when the key
    // exists, which would add a second listener to a signal bound again.
    if (!listening.contains(&signal)) {
        listening.emplace(&signal, signal.AddBaseListener(static_cast<MVCCommandBinder*>(this),
                                                          static_cast<ReactToSignal>(&MVCCommandBinder::ReactTo)));
    }
}

// Matches by type, not by position: with types (int, string) and values ("a", 5), int skips "a"
// and takes 5, then string takes "a". Null or empty data offers nothing and raises no error.
void MVCSignalCommandBinder::OfferValues(const Run& run, const MVCCommandType& commandType, const SequenceData& data,
                                         toolkit::InjectionOverlay& overlay) {
    if (!data || data->empty()) {
        return;
    }
    const std::span<const toolkit::ValueType> types = run.binding->Key().ArgumentTypes();
    // Small and bounded (four arguments at most): which values are taken.
    bool isTaken[4] = {false, false, false, false};
    for (std::size_t t = 0; t < types.size(); ++t) {
        const toolkit::ValueType& type = types[t];
        // Values are lent under their type's key, so two equal types could not be told apart. For
        // (A, B, A) the error comes at the third type, when A and B are already lent.
        for (std::size_t earlier = 0; earlier < t; ++earlier) {
            if (types[earlier].key == type.key) {
                ThrowSignalError(toolkit::SignalExceptionType::TypeMappedTwice,
                                 "the signal has the argument type " + type.name() + " twice, so " +
                                     commandType.name() +
                                     " cannot tell its values apart; carry such values in one value record");
            }
        }
        bool isFound = false;
        for (std::size_t v = 0; v < data->size() && v < 4 && !isFound; ++v) {
            const toolkit::Value& value = (*data)[v];
            if (isTaken[v]) {
                continue;
            }
            // Thrown for an untaken null met before a match, even if a later value would have
            // fitted this type.
            if (value.IsNull()) {
                ThrowSignalError(toolkit::SignalExceptionType::NullValue,
                                 commandType.name() + " was given a null value for " + type.name());
            }
            if (type.accepts(value)) {
                overlay.Lend(type.key, value);
                isTaken[v] = true;
                isFound = true;
            }
        }
        if (!isFound) {
            ThrowSignalError(toolkit::SignalExceptionType::NoUnusedValue,
                             commandType.name() + " found no unused value for " + type.name());
        }
    }
}

}  // namespace quarry
