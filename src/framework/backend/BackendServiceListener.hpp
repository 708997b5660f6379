#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/backend/IBackendService.hpp"
#include "toolkit/IEventDispatcher.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

/// Turns answers to the server's pushed commands (those of the "socketlisten" group) into events of the
/// context's dispatcher. Events are numbers: a command's event is its position in the list it was given.
class BackendServiceListener final : public toolkit::IInjectable {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Listens to the pushed commands among `BackendServiceFunctions::All`.
    void PostConstruct() override;

    /// Listens to every command of the list whose group is "socketlisten".
    void ListenTo(std::span<const std::string_view> functions);

    std::shared_ptr<toolkit::IEventDispatcher> dispatcher;
    std::shared_ptr<IBackendService> backendService;

private:
    std::vector<std::string> _processorList;
};

}  // namespace quarry
