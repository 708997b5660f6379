#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/backend/BackendServiceSignals.hpp"
#include "framework/backend/IBackendService.hpp"
#include "framework/backend/IProcessorService.hpp"
#include "framework/backend/IRequestProcessor.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

/// The server layer: processors registered by group, one pending promise and one stored answer per full command.
/// Every command is group + "_" + name; a text without "_" is refused with one error line (its request is
/// rejected). Only command names reach the log, never data or answers.
/// Order of an answer (`SetResponse`): stored, the command's listener called, its pending request resolved,
/// then `Signals.ResponseHelper` dispatched.
class BackendService final : public IBackendService, public IProcessorService, public toolkit::IInjectable {
public:
    using IBackendService::GetData;
    using IBackendService::Request;
    using IBackendService::Send;

    void Inject(toolkit::Injector& injector) override;
    /// Starts with no processor, listener, request or answer.
    void PostConstruct() override;

    // --- Settings ---
    /// The server's address; there is none built in.
    void SetServerUrl(std::string url) { _serverUrl = std::move(url); }

    // --- IBackendService ---
    void AddProcessor(std::shared_ptr<IRequestProcessor> processor) override;
    /// A second request of a pending command rejects the first one's promise ("replaced") and takes its place.
    Promise<> Request(std::string_view command, std::string_view data) override;
    void Send(std::string_view command, std::string_view data) override;
    void Listen(std::string_view command, ExtensionCallback callback) override;
    void RemoveListen(std::string_view command) override;
    void AddProgressBarListener(std::string_view key, ProgressCallback callback) override;
    void RemoveProgressBarListener(std::string_view key) override;
    /// The answer is handed out once: it is removed.
    [[nodiscard]] std::string GetData(std::string_view command) override;
    [[nodiscard]] const std::optional<std::string>& ServerUrl() const override { return _serverUrl; }

    // --- IProcessorService ---
    [[nodiscard]] std::vector<std::string>& ClearList() override { return clearList; }
    [[nodiscard]] PromiseTable& PromiseMap() override { return promiseMap; }
    [[nodiscard]] ResponseTable& ResponseMap() override { return responseMap; }
    [[nodiscard]] const std::string& SessionId() const override { return sessionId; }
    void SetSessionId(std::string id) override { sessionId = std::move(id); }
    [[nodiscard]] ExtensionTable& ExtensionMap() override { return extensionMap; }
    /// An answer without a pending request is stored, and resolves nothing.
    void SetResponse(std::string_view command, const nlohmann::json& data) override;
    void UpdateProgressBar(std::string_view key, std::int64_t progress) override;

    std::shared_ptr<BackendServiceSignals> Signals;

private:
    void HandToProcessor(IRequestProcessor& processor, const std::string& command, std::string_view data,
                         Promise<>& promise);

    std::optional<std::string> _serverUrl;
    std::string sessionId;
    std::unordered_map<std::string, std::shared_ptr<IRequestProcessor>> _processorMap;
    ExtensionTable extensionMap;
    std::unordered_map<std::string, ProgressCallback> progressMap;
    PromiseTable promiseMap;
    ResponseTable responseMap;
    std::vector<std::string> clearList;
};

}  // namespace quarry
