/*
 * Forwards answers of pushed commands to the context's dispatcher as numbered events. Inject
 * supplies the dispatcher and the service, and PostConstruct then registers one callback per
 * matching command, so it must run second.
 */
#include "framework/backend/BackendServiceListener.hpp"

#include <cstdint>

#include "framework/backend/BackendCommand.hpp"
#include "framework/backend/BackendServiceFunctions.hpp"
#include "framework/context/ContextKeys.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr std::string_view kPushedGroup = "socketlisten";

}  // namespace

void BackendServiceListener::Inject(toolkit::Injector& injector) {
    injector.Get(dispatcher, CONTEXT_DISPATCHER);
    injector.Get(backendService);
}

void BackendServiceListener::PostConstruct() {
    ListenTo(BackendServiceFunctions::All);
}

void BackendServiceListener::ListenTo(std::span<const std::string_view> functions) {
    for (std::size_t position = 0; position < functions.size(); ++position) {
        const std::optional<BackendCommand> split = BackendCommand::Split(functions[position]);
        // Skipped entries still count towards the numbering: in the list "amazon-auth_login",
        // "socketlisten_x" the second command is sent as event 1, not 0. Reordering the list
        // therefore changes the events.
        if (!split || split->group != kPushedGroup) {
            continue;
        }
        _processorList.emplace_back(functions[position]);
        // Weak: the service keeps this callback for as long as it lives.
        backendService->Listen(functions[position], [weakDispatcher = std::weak_ptr(dispatcher),
                                                     event = static_cast<std::int32_t>(position)] {
            if (const auto alive = weakDispatcher.lock()) {
                alive->Dispatch(event);
            }
        });
    }
}

}  // namespace quarry
