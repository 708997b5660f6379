/*
 * Builds a failed request's log text from the name of its result, followed by the HTTP status and
 * error text where there are any.
 */
#include "framework/bundle/WebBundleDownload.hpp"

#include <string>

#include "engine/web/WebResult.hpp"

namespace quarry {

std::optional<std::string> WebBundleDownload::Error() const {
    const engine::WebResult result = request->Result();
    if (result == engine::WebResult::InProgress || result == engine::WebResult::Success) {
        return std::nullopt;
    }
    std::string error(engine::WebResultName(result));
    // A status of 0 adds no HTTP part to the text.
    if (request->Status() != 0) {
        error += " (HTTP " + std::to_string(request->Status()) + ")";
    }
    if (!request->ErrorText().empty()) {
        error += ": " + request->ErrorText();
    }
    return error;
}

}  // namespace quarry
