/*
 * Routes requests to the processor of their group and brings the answers back through tables keyed
 * by the full command. Request enters a pending promise before the processor runs, so a processor
 * may call SetResponse at once and still resolve it. Listeners, promise callbacks and processors
 * can call back into the service, which is why entries are copied or moved out of the tables
 * before such calls and looked up again after them. Inject must have supplied Signals before the
 * first answer.
 */
#include "framework/backend/BackendService.hpp"

#include <exception>
#include <utility>

#include "engine/log/ContainedCall.hpp"
#include "engine/log/Log.hpp"
#include "framework/backend/BackendCommand.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "BackendService";

/// The command split at its first "_", or nothing after one error line naming what was refused.
std::optional<BackendCommand> SplitOrRefuse(std::string_view command, std::string_view action) {
    // The result holds views into the text of `command`, so that text must outlive it.
    std::optional<BackendCommand> split = BackendCommand::Split(command);
    if (!split) {
        engine::Log::Error(kSender, std::string(action) + " refused: the command \"" + std::string(command) +
                                        "\" has no \"_\" between its group and its name");
    }
    return split;
}

}  // namespace

void BackendService::Inject(toolkit::Injector& injector) {
    injector.Get(Signals);
}

// Pending promises are dropped here without being resolved or rejected. The server address and the
// session id are kept.
void BackendService::PostConstruct() {
    _processorMap.clear();
    extensionMap.clear();
    progressMap.clear();
    promiseMap.clear();
    responseMap.clear();
    clearList.clear();
}

void BackendService::AddProcessor(std::shared_ptr<IRequestProcessor> processor) {
    // Copied, and fixed as the key from here on. DefaultProcessor changes its Command from
    // "default" to "socket_..." once it has processed something, yet requests still find it under
    // "default".
    const std::string command = processor->Command();
    // The first processor of a group wins; a later one is dropped and never receives the service.
    if (_processorMap.contains(command)) {
        engine::Log::Warning(kSender, "Data Service already has proccessor for " + command);
        return;
    }
    processor->SetService(engine::SharedFrom(this));
    _processorMap.emplace(command, std::move(processor));
}

Promise<> BackendService::Request(std::string_view command, std::string_view data) {
    Promise<> promise;
    const std::optional<BackendCommand> split = SplitOrRefuse(command, "Request");
    if (!split) {
        promise.Reject("the command \"" + std::string(command) + "\" has no group");
        return promise;
    }
    const std::string fullCommand(command);
    engine::Log::Info(kSender, "Service.Request |> command: " + fullCommand + " | type: " + std::string(split->group));
    std::optional<Promise<>> replaced;
    // The promise is in the table before any foreign code runs. Added after the processor, it
    // would miss an answer given during Process and stay pending.
    if (const auto pending = promiseMap.find(fullCommand); pending != promiseMap.end()) {
        replaced = std::exchange(pending->second, promise);
    } else {
        promiseMap.emplace(fullCommand, promise);
    }
    // Once the new request has taken its place: the old one's callbacks may ask again.
    if (replaced) {
        replaced->Reject("replaced by a new request of " + fullCommand);
    }
    // Processors are found by group, promises by full command: "amazon-auth_login" looks for the
    // processor "amazon-auth". Without a processor the promise stays pending, and a SetResponse
    // for the command can still resolve it.
    if (const auto processor = _processorMap.find(std::string(split->group)); processor != _processorMap.end()) {
        HandToProcessor(*processor->second, fullCommand, data, promise);
    }
    return promise;
}

// Logs the name alone, "login" for "amazon-auth_login", and passes nothing to a processor.
void BackendService::Send(std::string_view command, std::string_view /*data*/) {
    if (const std::optional<BackendCommand> split = SplitOrRefuse(command, "Send")) {
        engine::Log::Info(kSender, "Send |> " + std::string(split->name));
    }
}

void BackendService::Listen(std::string_view command, ExtensionCallback callback) {
    if (!SplitOrRefuse(command, "Listen")) {
        return;
    }
    // The first listener of a command stays; a second one is only logged. To change it, call
    // RemoveListen first.
    if (!extensionMap.try_emplace(std::string(command), std::move(callback)).second) {
        engine::Log::Info(kSender, "Already listening command: " + std::string(command));
    }
}

void BackendService::RemoveListen(std::string_view command) {
    if (SplitOrRefuse(command, "RemoveListen")) {
        extensionMap.erase(std::string(command));
    }
}

void BackendService::AddProgressBarListener(std::string_view key, ProgressCallback callback) {
    // Unlike Listen, the newest callback replaces the one before.
    progressMap.insert_or_assign(std::string(key), std::move(callback));
}

void BackendService::RemoveProgressBarListener(std::string_view key) {
    progressMap.erase(std::string(key));
}

std::string BackendService::GetData(std::string_view command) {
    const auto stored = responseMap.find(std::string(command));
    if (stored == responseMap.end()) {
        return {};
    }
    // An unknown or already read command gives an empty string. The JSON text stored by
    // SetResponse is never empty: even a null value is kept as "null".
    std::string answer = std::move(stored->second);
    responseMap.erase(stored);
    return answer;
}

void BackendService::SetResponse(std::string_view command, const nlohmann::json& data) {
    const std::string fullCommand(command);
    // An unread older answer is overwritten. Storing comes first so that the listener and the
    // promise's callbacks can already fetch the answer with GetData.
    responseMap.insert_or_assign(fullCommand, data.dump());
    if (const auto listener = extensionMap.find(fullCommand); listener != extensionMap.end()) {
        // A copy: the listener may remove itself.
        const ExtensionCallback callback = listener->second;
        engine::CallContained(kSender, "the listener of " + fullCommand, callback);
    }
    // Looked up only after the listener has run, as it may have made or replaced a request of this
    // command.
    if (const auto pending = promiseMap.find(fullCommand); pending != promiseMap.end()) {
        // Taken out of the table before resolving: a callback that requests the same command again
        // then adds a fresh entry, which a later erase would have removed.
        Promise<> promise = std::move(pending->second);
        promiseMap.erase(pending);
        promise.Resolve();
    }
    Signals->ResponseHelper.Dispatch(fullCommand);
}

void BackendService::UpdateProgressBar(std::string_view key, std::int64_t progress) {
    if (const auto listener = progressMap.find(std::string(key)); listener != progressMap.end()) {
        // Copied because the listener may remove itself, which would destroy the function while it
        // runs.
        const ProgressCallback callback = listener->second;
        engine::CallContained(kSender, "the progress listener of " + std::string(key), [&] { callback(progress); });
    }
}

void BackendService::HandToProcessor(IRequestProcessor& processor, const std::string& command, std::string_view data,
                                     Promise<>& promise) {
    // An exception from the processor ends here: Request still returns normally, with a rejected
    // promise.
    try {
        processor.Process(command, data);
    } catch (...) {
        engine::LogContainedException(kSender, "the processor of " + command);
        promise.Reject("the processor of " + command + " failed");
        // Searched after the rejection, whose callbacks may have changed the table. The entry goes
        // only if it is still this request's promise; a newer request of the same command keeps
        // its own.
        const auto pending = promiseMap.find(command);
        if (pending != promiseMap.end() && pending->second.IsSameAs(promise)) {
            promiseMap.erase(pending);
        }
    }
}

}  // namespace quarry
