/*
 * Turns a JSON text into bindings in two stages, so that a faulty entry never reaches the binder.
 * `Resolve` first checks a whole entry and swaps its names for the registry's signals and command
 * types, giving either a `ResolvedEntry` or the reason it failed. `BindEntry` then applies a
 * resolved entry to one signal at a time. Entries are handled in list order, each resolved and
 * bound before the next is looked at, so those ahead of a faulty one are bound already.
 */
#include "framework/command/CommandBindingText.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.hpp"
#include "framework/command/CommandBindingRegistry.hpp"
#include "framework/command/IMVCCommandBinder.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "CommandBindingText";

/// One entry, every name resolved.
struct ResolvedEntry {
    // Pointers to the registered signals, not owned here; `Resolve` adds none that is null.
    std::vector<toolkit::SignalBase*> keys;
    std::vector<MVCCommandType> commands;
    bool isSequence = false;
    bool isOnce = false;
    toolkit::BindingName name;
};

/// Why an entry binds nothing, as the error line says it.
struct EntryFault {
    std::string reason;
};

/// The texts of a member that is one text or a list of texts; nothing when it is neither.
std::optional<std::vector<std::string>> TextsOf(const nlohmann::json& entry, const char* member, bool isRequired) {
    const auto found = entry.find(member);
    if (found == entry.end()) {
        // An optional member left out gives an empty list, which callers can tell from the nothing
        // that a malformed one gives.
        return isRequired ? std::nullopt : std::optional<std::vector<std::string>>(std::vector<std::string>{});
    }
    if (found->is_string()) {
        return std::vector<std::string>{found->get<std::string>()};
    }
    if (!found->is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const nlohmann::json& item : *found) {
        if (!item.is_string()) {
            // A single item that is no text spoils the whole list; the texts before it are dropped
            // too.
            return std::nullopt;
        }
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

/// Sets the entry's flags from its options; the first option that is none of the four is the fault.
std::optional<EntryFault> ReadOptions(const std::vector<std::string>& options, ResolvedEntry& resolved) {
    // Options apply in order, so the last word on sequence or parallel wins: `["InSequence",
    // "InParallel"]` ends parallel. `Once` holds wherever it stands.
    for (const std::string& option : options) {
        if (option == "InSequence") {
            resolved.isSequence = true;
        } else if (option == "InParallel") {
            resolved.isSequence = false;
        } else if (option == "Once") {
            resolved.isOnce = true;
        } else if (option != "Pooled") {
            return EntryFault{"the option \"" + option + "\" is none of InSequence, InParallel, Once, Pooled"};
        }
    }
    return std::nullopt;
}

// Returns at the first fault, so an entry with several reports just one. The order is shape,
// signals, commands, options, then name.
std::variant<ResolvedEntry, EntryFault> Resolve(const nlohmann::json& entry, const CommandBindingRegistry& registry) {
    if (!entry.is_object()) {
        return EntryFault{"an entry is no object"};
    }
    const auto keys = TextsOf(entry, "Bind", true);
    const auto commands = TextsOf(entry, "To", true);
    const auto options = TextsOf(entry, "Options", false);
    // An empty list for `Bind` or `To` is refused here as well, while an empty `Options` list
    // passes.
    if (!keys || !commands || !options || keys->empty() || commands->empty()) {
        return EntryFault{"an entry needs \"Bind\" and \"To\" as texts, and \"Options\" as texts if given"};
    }
    ResolvedEntry resolved;
    for (const std::string& key : *keys) {
        toolkit::SignalBase* signal = registry.FindKey(key);
        if (signal == nullptr) {
            return EntryFault{"no signal is registered under the key \"" + key + "\""};
        }
        resolved.keys.push_back(signal);
    }
    for (const std::string& command : *commands) {
        const MVCCommandType* commandType = registry.FindCommand(command);
        if (commandType == nullptr) {
            return EntryFault{"no command is registered under the name \"" + command + "\""};
        }
        resolved.commands.push_back(*commandType);
    }
    if (auto fault = ReadOptions(*options, resolved)) {
        return *fault;
    }
    // Without a `Name` the entry keeps a default `BindingName`, which `BindEntry` still hands on.
    if (const auto name = entry.find("Name"); name != entry.end()) {
        if (!name->is_string()) {
            return EntryFault{"a binding's \"Name\" is a text"};
        }
        resolved.name = toolkit::BindingName(name->get<std::string>());
    }
    return resolved;
}

void BindEntry(IMVCCommandBinder& binder, const ResolvedEntry& entry, toolkit::SignalBase& key) {
    // `Bind` makes a binding only when the signal has none, so a second entry for the same signal
    // works on the same binding as the first.
    MVCCommandBinding& binding = binder.Bind(key);
    for (const MVCCommandType& command : entry.commands) {
        binding.To(command);
    }
    if (entry.isSequence) {
        binding.InSequence();
    } else {
        binding.InParallel();
    }
    if (entry.isOnce) {
        binding.Once();
    }
    binding.ToName(entry.name);
}

}  // namespace

std::size_t CommandBindingText::Bind(IMVCCommandBinder& binder, std::string_view text,
                                     const CommandBindingRegistry& registry) {
    // With the last argument false, malformed text yields a discarded value instead of an
    // exception; the check below catches it.
    const nlohmann::json entries = nlohmann::json::parse(text, nullptr, false);
    if (entries.is_discarded() || !entries.is_array()) {
        engine::Log::Error(kSender, "The bindings are no JSON list of entries; nothing is bound");
        return 0;
    }
    std::size_t bound = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto resolved = Resolve(entries[index], registry);
        if (const auto* fault = std::get_if<EntryFault>(&resolved)) {
            // The index counts from 0, so "Entry 1" is the second in the list.
            engine::Log::Error(kSender, "Entry " + std::to_string(index) + " binds nothing: " + fault->reason);
            continue;
        }
        const auto& entry = std::get<ResolvedEntry>(resolved);
        for (toolkit::SignalBase* key : entry.keys) {
            BindEntry(binder, entry, *key);
            // Counts signals, not entries or commands: one entry with two signals and three
            // commands adds 2.
            ++bound;
        }
    }
    return bound;
}

}  // namespace quarry
