/*
 * Keeps two separate tables, command types by value and signals by pointer, so one text may name
 * both a command and a signal without a clash.
 */
#include "framework/command/CommandBindingRegistry.hpp"

#include <utility>

#include "engine/log/Log.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "CommandBindingRegistry";

}  // namespace

void CommandBindingRegistry::RegisterCommand(std::string name, const MVCCommandType& commandType) {
    // `name` is copied into the map rather than moved, because the warning below still reads it.
    if (!commands.try_emplace(name, commandType).second) {
        engine::Log::Warning(kSender, "The command name " + name + " is taken already; the first command keeps it");
    }
}

void CommandBindingRegistry::RegisterKey(std::string name, toolkit::SignalBase& signal) {
    if (!keys.try_emplace(name, &signal).second) {
        engine::Log::Warning(kSender, "The key name " + name + " is taken already; the first signal keeps it");
    }
}

const MVCCommandType* CommandBindingRegistry::FindCommand(std::string_view name) const {
    const auto found = commands.find(name);
    // The pointer leads into the map's own entry, which stays in place as further names are added.
    return found == commands.end() ? nullptr : &found->second;
}

toolkit::SignalBase* CommandBindingRegistry::FindKey(std::string_view name) const {
    const auto found = keys.find(name);
    return found == keys.end() ? nullptr : found->second;
}

}  // namespace quarry
