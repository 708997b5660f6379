/*
 * Checks one answer after it has been stored: Execute takes the command text from the signal's
 * values, reads the answer through backendService and logs according to the outcome. The command
 * and the answer stay in members after the run.
 */
#include "framework/backend/ResponseProcessor.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/log/Log.hpp"
#include "framework/backend/BackendCommand.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "ResponseProcessor";

// std::toupper is undefined for negative values, so each letter passes through unsigned char
// first.
std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
    return upper;
}

}  // namespace

void ResponseProcessor::Inject(toolkit::Injector& injector) {
    MVCCommand<>::Inject(injector);
    injector.Get(backendService);
}

void ResponseProcessor::Execute() {
    const SequenceData& values = data();
    // The order matters: front() may be called only once the values are known to exist and not to
    // be empty.
    if (!values || values->empty() || !values->front().Is<std::string>()) {
        engine::Log::Error(kSender, "Run without the answered command's text; nothing to check");
        return;
    }
    _command = values->front().As<std::string>();
    genericResponse = backendService->GetData<GenericResponseVO>(_command);
    if (genericResponse.success) {
        return;
    }
    // A missing or unreadable answer also ends here, because GetData then returns a default
    // GenericResponseVO, whose code is New.
    if (genericResponse.responseCode == ResponseCode::New) {
        const std::optional<BackendCommand> split = BackendCommand::Split(_command);
        engine::Log::Info(kSender, UpperCase(split ? split->name : std::string_view(_command)) +
                                       " request is overrided by a promise ( It is not a bug or problem, just "
                                       "reminder )");
        return;
    }
    engine::Log::Warning(kSender, "The answer to " + _command + " did not succeed: response code " +
                                      std::to_string(static_cast<std::int32_t>(genericResponse.responseCode)));
}

}  // namespace quarry
