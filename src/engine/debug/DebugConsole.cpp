/*
 * Shares ownership of the option containers and asks them for their options anew on every listing
 * and run, so a container may change what it offers between calls. Nothing is cached by name, and
 * neither adding, listing nor running looks at the enabled flag.
 */
#include "engine/debug/DebugConsole.hpp"

#include <utility>

#include "engine/log/ContainedCall.hpp"
#include "engine/log/Log.hpp"

namespace engine {

namespace {

constexpr std::string_view kSender = "DebugConsole";

}  // namespace

void DebugConsole::AddOptionContainer(std::shared_ptr<IDebugOptionContainer> container) {
    if (!container) {
        return;
    }
    for (const DebugOption& option : container->DebugOptions()) {
        Log::Info(kSender, "option " + option.name + " (" + option.category + ")");
    }
    containers.push_back(std::move(container));
}

std::vector<DebugConsole::Entry> DebugConsole::Options() const {
    std::vector<Entry> entries;
    for (const std::shared_ptr<IDebugOptionContainer>& container : containers) {
        // Each call returns a fresh vector, so moving the strings out takes nothing from the
        // container.
        for (DebugOption& option : container->DebugOptions()) {
            entries.push_back({std::move(option.category), std::move(option.name)});
        }
    }
    return entries;
}

bool DebugConsole::Run(std::string_view name) {
    // A copy: an action may add containers.
    const std::vector<std::shared_ptr<IDebugOptionContainer>> listed = containers;
    for (const std::shared_ptr<IDebugOptionContainer>& container : listed) {
        for (const DebugOption& option : container->DebugOptions()) {
            if (option.name == name) {
                (void)CallContained(kSender, option.name, option.action);
                // Also true when the action threw: the option was found, and later ones of the
                // same name are not reached.
                return true;
            }
        }
    }
    Log::Warning(kSender, "no option named " + std::string(name));
    return false;
}

}  // namespace engine
