/*
 * Writes analytics events to a file as lines of JSON. `Write` formats the event, appends it and
 * flushes; `GiveUp` handles a failure at opening or writing alike. The open file handle is the
 * only state that tells whether the sink still works: once it is null, `Write` returns at once.
 */
#include "engine/analytics/AnalyticsFileSink.hpp"

#include <cerrno>
#include <cstring>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Log.hpp"

namespace engine {

namespace {

// Builds one element of "params"; the ordered JSON type keeps the fields in the order they are
// assigned here.
nlohmann::ordered_json ParameterJson(const AnalyticsParameters::Entry& entry) {
    nlohmann::ordered_json json{{"key", entry.first}};
    std::visit(
        [&json](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                json["type"] = "int";
                json["value"] = value;
            } else if constexpr (std::is_same_v<T, double>) {
                json["type"] = "double";
                json["value"] = value;
            } else if constexpr (std::is_same_v<T, bool>) {
                json["type"] = "bool";
                json["value"] = value;
            } else if constexpr (std::is_same_v<T, std::string>) {
                json["type"] = "string";
                json["value"] = value;
            } else {
                // The remaining alternative is `AnalyticsEnumValue`. A kind added to the variant
                // needs its own branch above, or it lands here and must have these three fields.
                json["type"] = "enum";
                json["enum"] = value.typeName;
                json["member"] = value.memberName;
                json["value"] = value.number;
            }
        },
        entry.second);
    return json;
}

}  // namespace

// Mode "a" keeps the lines of earlier runs. The parameter hides the member and has been moved
// from, so the file is opened through `this->path`, which is initialised first because it is
// declared first.
AnalyticsFileSink::AnalyticsFileSink(std::filesystem::path path)
    : path(std::move(path)), file(std::fopen(this->path.c_str(), "a")) {
    if (!file) {
        GiveUp("cannot open", errno);
    }
}

void AnalyticsFileSink::Write(const AnalyticsEvent& event) {
    if (!file) {
        return;
    }
    const std::string line = FormatLine(event) + "\n";
    const bool isWritten = std::fwrite(line.data(), 1, line.size(), file.get()) == line.size();
    // Buffered output may fail only when flushed, so both results count; after a short write the
    // flush is skipped and `errno` still belongs to the write.
    if (!isWritten || std::fflush(file.get()) != 0) {
        GiveUp("cannot write", errno);
    }
}

std::string AnalyticsFileSink::FormatLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
    for (const AnalyticsParameters::Entry& entry : event.parameters.Entries()) {
        parameters.push_back(ParameterJson(entry));
    }
    const nlohmann::ordered_json line{{"frame", event.frame}, {"event", event.name}, {"params", parameters}};
    // Text that is not UTF-8 is replaced rather than thrown about: the game must never stop for a report.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsFileSink::GiveUp(const std::string& what, int error) {
    // Closing the file can change `errno`, which is why the caller passes the code in by value
    // beforehand.
    file.reset();
    Log::Error("Analytics", what + " the analytics file " + path.string() + ": " + std::strerror(error) +
                                "; analytics events are dropped");
}

}  // namespace engine
