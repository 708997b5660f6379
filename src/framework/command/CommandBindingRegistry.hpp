#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/TypeName.hpp"
#include "framework/command/MVCCommandType.hpp"
#include "toolkit/SignalBase.hpp"

namespace quarry {

/// The names that bindings written as text may use: command types and signals that the code registers. Text can
/// choose among these and nothing else, so data never names arbitrary code.
/// Warning: a registered signal must outlive the registry.
class CommandBindingRegistry {
public:
    /// Under its readable type name unless named; a name already taken keeps its first entry (one warning).
    template <typename TCommand>
    void RegisterCommand(std::string name = engine::TypeNameOf<TCommand>()) {
        RegisterCommand(std::move(name), MVCCommandType::Of<TCommand>());
    }
    void RegisterCommand(std::string name, const MVCCommandType& commandType);
    /// Any text: a signal holder's member ("GridSignals.StartNodeSelector"), an enumeration member's name, a
    /// plain word. A name already taken keeps its first entry (one warning).
    void RegisterKey(std::string name, toolkit::SignalBase& signal);

    /// Null for a name never registered.
    [[nodiscard]] const MVCCommandType* FindCommand(std::string_view name) const;
    [[nodiscard]] toolkit::SignalBase* FindKey(std::string_view name) const;

private:
    std::map<std::string, MVCCommandType, std::less<>> commands;
    std::map<std::string, toolkit::SignalBase*, std::less<>> keys;
};

}  // namespace quarry
