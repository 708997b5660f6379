#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/backend/IProcessorService.hpp"
#include "framework/backend/IRequestProcessor.hpp"

namespace quarry {

/// The processor of the "default" group: it sends nothing; it notes the command for clearing.
class DefaultProcessor final : public IRequestProcessor {
public:
    void SetService(std::shared_ptr<IProcessorService> service) override { Service = std::move(service); }
    /// `Command` becomes "socket_" + command, which joins the service's `ClearList`.
    void Process(std::string_view command, std::string_view data) override;
    [[nodiscard]] const std::string& Command() const override { return _command; }

    /// Weak: the service holds this processor.
    std::weak_ptr<IProcessorService> Service;

private:
    std::string _command = "default";
};

}  // namespace quarry
