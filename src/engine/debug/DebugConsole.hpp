#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/debug/IDebugOptionContainer.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

/// The options panel of named actions for testing. Enabled by a setting; whoever registers option containers asks
/// `IsEnabled` first, so a disabled console offers nothing.
class DebugConsole final : public Object {
public:
    /// What the panel shows of one option.
    struct Entry {
        std::string category;
        std::string name;
    };

    explicit DebugConsole(bool isEnabled) : isEnabled(isEnabled) {}

    [[nodiscard]] bool IsEnabled() const { return isEnabled; }

    /// Adds the container's options after those already listed, one information line each.
    void AddOptionContainer(std::shared_ptr<IDebugOptionContainer> container);

    /// Every option of every container, containers in the order added.
    [[nodiscard]] std::vector<Entry> Options() const;
    /// Runs the first option of that name; an action that throws is one error line. False, after one warning
    /// line, when no option has the name.
    bool Run(std::string_view name);

private:
    bool isEnabled;
    std::vector<std::shared_ptr<IDebugOptionContainer>> containers;
};

}  // namespace engine
