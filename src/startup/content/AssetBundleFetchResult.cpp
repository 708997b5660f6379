/*
 * Turns the server's text into a checked result, all or nothing. Read parses the text, checks the
 * outer object and passes each element of "data" to ReadEntry, which tests the fields and builds
 * one entry. The first failure stops the work: its reason goes into the caller's string and a null
 * pointer comes back, so a partly filled result is never seen.
 */
#include "startup/content/AssetBundleFetchResult.hpp"

#include <array>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

namespace quarry {

namespace {

// Only types in this list are accepted from the server, so a new bundle type has to be added here
// before an answer may name it.
constexpr std::array kKnownTypes{
    AssetBundleType::Shared,  AssetBundleType::Managers,        AssetBundleType::StoneAge, AssetBundleType::BronzeAge,
    AssetBundleType::ironAge, AssetBundleType::AncientEgyptAge, AssetBundleType::MayaAge};

// Bytes from 0x80 up do not count as control characters, so an id may hold UTF-8 letters.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

bool IsPrintableAscii(unsigned char c) {
    return c >= 0x20 && c < 0x7F;
}

// The limit counts bytes, not letters: a two-byte UTF-8 letter uses up two of maxBytes.
template <typename Predicate>
bool IsTextOf(const nlohmann::json& value, std::size_t maxBytes, Predicate allowed) {
    if (!value.is_string()) {
        return false;
    }
    const auto& text = value.get_ref<const std::string&>();
    if (text.empty() || text.size() > maxBytes) {
        return false;
    }
    for (const char c : text) {
        if (!allowed(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

/// A whole number written either way (5 or 5.0) that names a bundle type.
std::optional<AssetBundleType> BundleTypeOf(const nlohmann::json& value) {
    // Comparing as double makes 5 and 5.0 equal and refuses 5.5, which matches no type. The number
    // itself is never cast to the enum, so an unlisted value cannot slip through.
    double number = 0.0;
    if (value.is_number_integer()) {
        number = static_cast<double>(value.get<std::int64_t>());
    } else if (value.is_number_float()) {
        number = value.get<double>();
    } else {
        return std::nullopt;
    }
    for (const AssetBundleType type : kKnownTypes) {
        if (number == static_cast<double>(type)) {
            return type;
        }
    }
    return std::nullopt;
}

std::shared_ptr<AssetBundleFetchResultData> ReadEntry(const nlohmann::json& entry, std::size_t index,
                                                      std::string& why) {
    // The index counts from zero, so the third element is reported as "entry 2".
    const std::string where = "entry " + std::to_string(index) + ": ";
    if (!entry.is_object()) {
        why = where + "not an object";
        return nullptr;
    }
    const auto id = entry.find("id");
    if (id == entry.end() ||
        !IsTextOf(*id, AssetBundleFetchResult::kMaxIdBytes, [](unsigned char c) { return !IsControl(c); })) {
        why = where + "\"id\" is not a text of 1 to 128 bytes without control characters";
        return nullptr;
    }
    const auto type = entry.find("bundle_type");
    const std::optional<AssetBundleType> bundleType = type == entry.end() ? std::nullopt : BundleTypeOf(*type);
    if (!bundleType) {
        why = where + "\"bundle_type\" is not a known bundle type";
        return nullptr;
    }
    const auto version = entry.find("bundle_version");
    if (version == entry.end() || !IsTextOf(*version, AssetBundleFetchResult::kMaxVersionBytes, IsPrintableAscii)) {
        why = where + "\"bundle_version\" is not a printable text of 1 to 64 characters";
        return nullptr;
    }
    return std::make_shared<AssetBundleFetchResultData>(id->get<std::string>(), *bundleType,
                                                        version->get<std::string>());
}

}  // namespace

std::shared_ptr<AssetBundleFetchResult> AssetBundleFetchResult::Read(std::string_view text, std::string& why) {
    // The last argument turns exceptions off: broken text gives a discarded value, which is not an
    // object either, so the next test catches both cases.
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (!answer.is_object()) {
        why = answer.is_discarded() ? "not JSON" : "not a JSON object";
        return nullptr;
    }
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_array()) {
        why = "\"data\" is not an array";
        return nullptr;
    }
    auto result = std::make_shared<AssetBundleFetchResult>();
    // The message is optional: if it is missing or not a string, it stays empty and the answer
    // still counts.
    if (const auto message = answer.find("message"); message != answer.end() && message->is_string()) {
        result->message = message->get<std::string>();
    }
    // An empty array is a valid answer and gives a result without entries.
    for (std::size_t i = 0; i < data->size(); ++i) {
        auto entry = ReadEntry((*data)[i], i, why);
        if (!entry) {
            return nullptr;
        }
        result->data.push_back(std::move(entry));
    }
    return result;
}

}  // namespace quarry
