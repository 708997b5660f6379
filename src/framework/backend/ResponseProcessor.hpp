#pragma once

#include <memory>
#include <string>

#include "framework/backend/GenericResponseVO.hpp"
#include "framework/backend/IBackendService.hpp"
#include "framework/backend/IResponseProcessor.hpp"
#include "framework/command/MVCCommand.hpp"

namespace quarry {

/// Run by `BackendServiceSignals.ResponseHelper`: takes the command's answer out of the service and reports an
/// answer that did not succeed (its command and code, never its content).
class ResponseProcessor final : public MVCCommand<>, public IResponseProcessor {
public:
    void Inject(toolkit::Injector& injector) override;
    /// The command is the signal's text.
    void Execute() override;

    [[nodiscard]] const std::string& Command() const override { return _command; }
    void SetCommand(std::string command) override { _command = std::move(command); }

    std::shared_ptr<IBackendService> backendService;
    /// The answer last read.
    GenericResponseVO genericResponse;

private:
    std::string _command;
};

}  // namespace quarry
