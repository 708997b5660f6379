#pragma once

#include <cstddef>
#include <string_view>

namespace quarry {

class CommandBindingRegistry;
class IMVCCommandBinder;

/// Bindings written as text (JSON): a list of entries, each naming its signals and its commands by the names a
/// registry gives them, with options "InSequence", "InParallel", "Once" and "Pooled" (which changes nothing here)
/// and an optional binding name:
/// `[{"Bind": "GridSignals.StartNodeSelector", "To": ["CheckPointerCommand", "SelectNodeCommand"],
///    "Options": ["InSequence"], "Name": "tutorial"}]`
/// "Bind" is one name or a list of them; each signal gets the same commands.
/// An entry with a name the registry does not know, an unknown option or a malformed member is one error line and
/// binds nothing; the other entries still bind.
class CommandBindingText {
public:
    CommandBindingText() = delete;

    /// The number of signals bound; 0 after one error line when the text is no list of entries.
    static std::size_t Bind(IMVCCommandBinder& binder, std::string_view text, const CommandBindingRegistry& registry);
};

}  // namespace quarry
