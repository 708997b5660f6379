/*
 * Answers requests without a server. Request stores the JSON text of a default GenericResponseVO
 * under the command, then a routine on one of the root object's components resolves the promise
 * after a delay. The answer is readable before that, and remains so when the request is rejected
 * for want of a component.
 */
#include "framework/backend/DummyBackendService.hpp"

#include <algorithm>
#include <utility>

#include "engine/log/Log.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"
#include "framework/backend/GenericResponseVO.hpp"
#include "framework/context/ContextKeys.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "DummyBackendService";

// Both parameters are taken by value because the coroutine outlives the call: references to
// Request's locals would dangle after the wait.
engine::Routine ResolveLater(Promise<> promise, double seconds) {
    co_await engine::WaitForSeconds(seconds);
    promise.Resolve();
}

}  // namespace

void DummyBackendService::Inject(toolkit::Injector& injector) {
    injector.Get(RootObject, CONTEXT_VIEW);
}

void DummyBackendService::PostConstruct() {
    _clearList.clear();
    _dataMap.clear();
}

Promise<> DummyBackendService::Request(std::string_view command, std::string_view /*data*/) {
    const std::string fullCommand(command);
    engine::Log::Info(kSender, "request " + fullCommand);
    Promise<> promise;
    StoreNewAnswer(fullCommand);
    const auto runner = RootObject ? RootObject->GetComponent<engine::Component>() : nullptr;
    if (!runner) {
        engine::Log::Error(kSender, "The root object has no component to wait on; " + fullCommand + " is not answered");
        promise.Reject("no component to wait on for " + fullCommand);
        return promise;
    }
    runner->StartRoutine(ResolveLater(promise, kAnswerDelaySeconds));
    return promise;
}

void DummyBackendService::Send(std::string_view command, std::string_view /*data*/) {
    engine::Log::Info(kSender, "Send |> " + std::string(command));
}

void DummyBackendService::RemoveListen(std::string_view command) {
    engine::Log::Error(kSender, "RemoveListen is not offered by the stand-in server; " + std::string(command) +
                                    " was never listened to");
}

std::string DummyBackendService::GetData(std::string_view command) {
    const auto stored = _dataMap.find(std::string(command));
    // The answer is copied and stays stored, so it can be read repeatedly, unlike in
    // BackendService.
    return stored == _dataMap.end() ? std::string() : stored->second;
}

void DummyBackendService::StoreNewAnswer(const std::string& command) {
    // An empty command stores nothing, but its request carries on and can still resolve.
    if (command.empty()) {
        engine::Log::Warning(kSender, "Extension cmd missing!");
        return;
    }
    _dataMap.insert_or_assign(command, nlohmann::json(GenericResponseVO()).dump());
    // A freshly answered command leaves the clear list; every equal entry goes, and finding none
    // is fine.
    std::erase(_clearList, command);
}

}  // namespace quarry
