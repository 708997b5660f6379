#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/log/Log.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/TypeName.hpp"
#include "framework/backend/BackendCallbacks.hpp"
#include "framework/utility/Promise.hpp"

namespace quarry {

class IRequestProcessor;

/// The game's switchboard to a server: requests are named by a command text, group + "_" + name, and handed to
/// the processor of the group; answers arrive later, stored as JSON per command.
/// Warning: request data and answers are the player's; they never reach the log, only command names do.
class IBackendService : public virtual engine::Object {
public:
    // --- Processors ---
    /// A second processor for the same command is refused with a warning; the first stays.
    virtual void AddProcessor(std::shared_ptr<IRequestProcessor> processor) = 0;

    // --- Requests ---
    /// A promise of the command's answer. `data` is JSON text.
    virtual Promise<> Request(std::string_view command, std::string_view data) = 0;
    /// The same with the object written as JSON.
    template <typename TData>
    requires(!std::is_convertible_v<const TData&, std::string_view>) Promise<> Request(std::string_view command,
                                                                                       const TData& data) {
        return Request(command, std::string_view(nlohmann::json(data).dump()));
    }
    /// The same with the data "{}".
    Promise<> Request(std::string_view command) { return Request(command, std::string_view("{}")); }
    /// Nothing is sent anywhere: the command is only logged.
    virtual void Send(std::string_view command, std::string_view data) = 0;
    template <typename TData>
    requires(!std::is_convertible_v<const TData&, std::string_view>) void Send(std::string_view command,
                                                                               const TData& data) {
        Send(command, std::string_view(nlohmann::json(data).dump()));
    }

    // --- Listeners ---
    /// Calls `callback` whenever an answer to the command arrives; a second listener is refused and the first
    /// stays.
    virtual void Listen(std::string_view command, ExtensionCallback callback) = 0;
    virtual void RemoveListen(std::string_view command) = 0;
    virtual void AddProgressBarListener(std::string_view key, ProgressCallback callback) = 0;
    virtual void RemoveProgressBarListener(std::string_view key) = 0;

    // --- Answers ---
    /// The stored answer of the command as JSON text, or "" when there is none.
    [[nodiscard]] virtual std::string GetData(std::string_view command) = 0;
    /// The stored answer read as a T, or a new T when there is none or it is no T (after one error line).
    template <typename T>
    [[nodiscard]] T GetData(std::string_view command) {
        const std::string text = GetData(command);
        return text.empty() ? T{} : ReadAnswer<T>(command, text);
    }
    /// The server's address; nothing until it is set.
    [[nodiscard]] virtual const std::optional<std::string>& ServerUrl() const = 0;

private:
    template <typename T>
    static T ReadAnswer(std::string_view command, const std::string& text) {
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_discarded()) {
            try {
                return json.get<T>();
            } catch (const nlohmann::json::exception&) {
                // Reported below, without the answer's text.
            }
        }
        engine::Log::Error("BackendService", "The answer to " + std::string(command) + " cannot be read as " +
                                                 engine::TypeNameOf<T>() + "; using an empty one");
        return T{};
    }
};

}  // namespace quarry
