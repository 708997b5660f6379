#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Object.hpp"

namespace quarry {

class IProcessorService;

/// Sends the requests of one command group to the server; the answers come back through `SetResponse`.
class IRequestProcessor : public virtual engine::Object {
public:
    /// Given by the service the processor is added to.
    /// Warning: the service holds its processors, so a processor keeps it weakly.
    virtual void SetService(std::shared_ptr<IProcessorService> service) = 0;
    /// Warning: `data` is the player's request; it must never be written to the log.
    virtual void Process(std::string_view command, std::string_view data) = 0;
    /// The group (or command) the processor is registered under.
    [[nodiscard]] virtual const std::string& Command() const = 0;
};

}  // namespace quarry
