#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Object.hpp"
#include "framework/backend/BackendCallbacks.hpp"
#include "framework/utility/Promise.hpp"

namespace quarry {

/// What a request processor may use of the service it belongs to. The maps are keyed by the full command text.
class IProcessorService : public virtual engine::Object {
public:
    using PromiseTable = std::unordered_map<std::string, Promise<>>;
    using ResponseTable = std::unordered_map<std::string, std::string>;
    using ExtensionTable = std::unordered_map<std::string, ExtensionCallback>;

    /// Command texts to be cleared; filled by processors.
    [[nodiscard]] virtual std::vector<std::string>& ClearList() = 0;
    /// The pending request of each command.
    [[nodiscard]] virtual PromiseTable& PromiseMap() = 0;
    /// The answer stored for each command, as JSON text.
    [[nodiscard]] virtual ResponseTable& ResponseMap() = 0;
    /// The server's address; nothing until it is set.
    [[nodiscard]] virtual const std::optional<std::string>& ServerUrl() const = 0;
    [[nodiscard]] virtual const std::string& SessionId() const = 0;
    virtual void SetSessionId(std::string sessionId) = 0;
    /// The listener of each command.
    [[nodiscard]] virtual ExtensionTable& ExtensionMap() = 0;
    /// Stores the answer (replacing), calls the command's listener, resolves its pending request if there is
    /// one, then dispatches `ResponseHelper` with the command.
    virtual void SetResponse(std::string_view command, const nlohmann::json& data) = 0;
    /// Calls the progress listener stored under the key, if any.
    virtual void UpdateProgressBar(std::string_view key, std::int64_t progress) = 0;
};

}  // namespace quarry
