/*
 * Holds the untemplated steps behind Load and Parse. A stored text is fetched, parsed to JSON, has
 * its whole-valued decimals turned into integers, and is then read into a record by the templates
 * in the header. Faults are logged here and do not stop the load; the damaged text is copied to a
 * second key so that the next save of the part does not destroy it.
 */
#include "model/player/SaveLoadUtils.hpp"

#include <cmath>
#include <cstdint>

#include "engine/log/Log.hpp"
#include "engine/storage/SaveStore.hpp"

namespace quarry {

namespace {

constexpr std::string_view kSender = "SaveLoadUtils";

}  // namespace

std::string SaveLoadUtils::LoadJsonData(const std::shared_ptr<engine::SaveStore>& store, std::string_view fileKey) {
    // A key without a text becomes the empty text, which ParseJson turns into JSON null and Parse
    // into a new, undamaged record.
    return store->Load(fileKey).value_or(std::string());
}

bool SaveLoadUtils::FileExist(const std::shared_ptr<engine::SaveStore>& store, std::string_view fileKey) {
    return store->FileExists(fileKey);
}

std::string SaveLoadUtils::CorruptKey(std::string_view fileKey) {
    // CARD_DATA, for instance, becomes CARD_DATA.corrupt.
    return std::string(fileKey) + ".corrupt";
}

void SaveLoadUtils::ReportCorruptText(std::string_view fileKey, std::string_view typeName, std::string_view problem) {
    // Only logs. The copy the message speaks of is made by Load once Parse has returned.
    engine::Log::Error(kSender, "\"" + std::string(fileKey) + "\" does not hold a saved " + std::string(typeName) +
                                    " (" + std::string(problem) + "); it loads as new and its text is kept under \"" +
                                    CorruptKey(fileKey) + "\"");
}

void SaveLoadUtils::ReportDroppedElements(std::string_view fileKey, std::string_view typeName,
                                          const std::vector<std::string>& droppedElements) {
    for (const std::string& dropped : droppedElements) {
        engine::Log::Error(kSender, "\"" + std::string(fileKey) + "\" loses an element of its saved " +
                                        std::string(typeName) + " (" + dropped +
                                        "); the rest loads and the text is kept under \"" + CorruptKey(fileKey) + "\"");
    }
}

std::optional<nlohmann::json> SaveLoadUtils::ParseJson(std::string_view fileKey, std::string_view text,
                                                       std::string_view typeName) {
    // The parser rejects an empty text, so without this test a player's first start would be
    // reported as damage.
    if (text.empty()) {
        return nlohmann::json(nullptr);
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        ReportCorruptText(fileKey, typeName, error.what());
    }
    return std::nullopt;
}

void SaveLoadUtils::ReadIntegralNumbersAsIntegers(nlohmann::json& json) {
    if (json.is_structured()) {
        // Goes through arrays and objects alike; for an object the loop visits the values, not the
        // keys.
        for (nlohmann::json& item : json) {
            ReadIntegralNumbersAsIntegers(item);
        }
        return;
    }
    if (!json.is_number_float()) {
        return;
    }
    // Beyond 2^63 an integral double no longer fits a 64-bit integer; no integer member could take it anyway.
    static const double kIntegerLimit = std::ldexp(1.0, 63);
    const double number = json.get<double>();
    // The upper bound is exclusive because 2^63 is one more than the largest 64-bit integer, while
    // -2^63 still fits. So 2.0 becomes 2, and 2.5 and 1e30 stay doubles.
    if (std::trunc(number) == number && number >= -kIntegerLimit && number < kIntegerLimit) {
        json = static_cast<std::int64_t>(number);
    }
}

void SaveLoadUtils::KeepCorruptText(const std::shared_ptr<engine::SaveStore>& store, std::string_view fileKey,
                                    std::string_view text) {
    static_cast<void>(store->Save(CorruptKey(fileKey), text));
}

}  // namespace quarry
