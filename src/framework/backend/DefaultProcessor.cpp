/*
 * Notes each processed command: "default_ping" joins the clear list as "socket_default_ping", or
 * is only remembered and logged once the service is gone.
 */
#include "framework/backend/DefaultProcessor.hpp"

#include "engine/log/Log.hpp"

namespace quarry {

void DefaultProcessor::Process(std::string_view command, std::string_view /*data*/) {
    _command = "socket_" + std::string(command);
    if (const auto service = Service.lock()) {
        service->ClearList().push_back(_command);
    }
    engine::Log::Info("DefaultProcessor", "------>   command: " + std::string(command));
}

}  // namespace quarry
