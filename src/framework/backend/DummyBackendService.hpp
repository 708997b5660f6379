#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "framework/backend/IBackendService.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

/// A stand-in for the server: every request is answered by itself, 0.1 s of frame time later, with a new
/// `GenericResponseVO` (`responseCode` New). Processors and listeners are ignored; answers are kept.
class DummyBackendService final : public IBackendService, public toolkit::IInjectable {
public:
    using IBackendService::GetData;
    using IBackendService::Request;
    using IBackendService::Send;

    static constexpr double kAnswerDelaySeconds = 0.1;

    void Inject(toolkit::Injector& injector) override;
    void PostConstruct() override;

    void AddProcessor(std::shared_ptr<IRequestProcessor> /*processor*/) override {}
    /// The answer waits on a routine of the root object's first component; without one the request is rejected
    /// after one error line.
    Promise<> Request(std::string_view command, std::string_view data) override;
    void Send(std::string_view command, std::string_view data) override;
    void Listen(std::string_view /*command*/, ExtensionCallback /*callback*/) override {}
    /// Not offered by the stand-in: one error line.
    void RemoveListen(std::string_view command) override;
    void AddProgressBarListener(std::string_view /*key*/, ProgressCallback /*callback*/) override {}
    void RemoveProgressBarListener(std::string_view /*key*/) override {}
    /// The answer stays stored.
    [[nodiscard]] std::string GetData(std::string_view command) override;
    [[nodiscard]] const std::optional<std::string>& ServerUrl() const override { return serverUrl; }

    std::shared_ptr<engine::GameObject> RootObject;

private:
    void StoreNewAnswer(const std::string& command);

    std::unordered_map<std::string, std::string> _dataMap;
    std::vector<std::string> _clearList;
    std::optional<std::string> serverUrl;
};

}  // namespace quarry
