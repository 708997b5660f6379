/*
 * Checks a JSON value's kind and range before converting it, and reports a mismatch by throwing
 * AssetFormatError. The templates in the header pick a reader by C++ type and call these functions
 * for the leaf values. A reader sees only the bare value, so the callers that know the key or list
 * index catch the error and add it with Within on the way out.
 */
#include "model/config/ConfigJson.hpp"

#include <cmath>
#include <limits>

namespace quarry {

namespace {

constexpr std::size_t kShownValueLength = 60;

// The dumped value is cut to 60 bytes plus "...", so a large object in the wrong place cannot
// flood the message. Because it never returns, readers can end with it and need no return value.
[[noreturn]] void Expected(std::string_view kind, const nlohmann::json& value) {
    std::string shown = value.dump();
    if (shown.size() > kShownValueLength) {
        shown = shown.substr(0, kShownValueLength) + "...";
    }
    throw AssetFormatError("", "expected " + std::string(kind) + ", found " + shown);
}

}  // namespace

const nlohmann::json& ConfigJson::Member(const nlohmann::json& object, std::string_view key) {
    RequireObject(object);
    const auto found = object.find(key);
    if (found == object.end()) {
        throw AssetFormatError(std::string(key), "missing member");
    }
    // A present null is returned as it is; the reader of the wanted type then refuses it.
    return *found;
}

const nlohmann::json* ConfigJson::OptionalMember(const nlohmann::json& object, std::string_view key) {
    RequireObject(object);
    const auto found = object.find(key);
    // The end test must come first, as the end iterator may not be dereferenced. The pointer
    // refers into the object and lasts no longer than it.
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

const nlohmann::json* ConfigJson::OptionalList(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* list = OptionalMember(object, key);
    if (list != nullptr) {
        try {
            RequireArray(*list);
        } catch (const AssetFormatError& error) {
            throw error.Within(key);
        }
    }
    return list;
}

void ConfigJson::RequireObject(const nlohmann::json& value) {
    if (!value.is_object()) {
        Expected("an object", value);
    }
}

void ConfigJson::RequireArray(const nlohmann::json& value) {
    if (!value.is_array()) {
        Expected("an array", value);
    }
}

bool ConfigJson::ReadBool(const nlohmann::json& value) {
    if (!value.is_boolean()) {
        Expected("true or false", value);
    }
    return value.get<bool>();
}

std::int32_t ConfigJson::ReadInt32(const nlohmann::json& value) {
    // Tested first because is_number_integer is also true for unsigned numbers. 3000000000 enters
    // here, exceeds 2147483647 and falls through to the error; 2.0 is stored as a float and
    // matches neither branch.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(number);
        }
    }
    Expected("a 32-bit integer", value);
}

float ConfigJson::ReadFloat(const nlohmann::json& value) {
    const double number = ReadDouble(value);
    // Checked before the cast, since converting an out-of-range double such as 1e39 to float is
    // undefined.
    if (number < -std::numeric_limits<float>::max() || number > std::numeric_limits<float>::max()) {
        Expected("a single-precision number", value);
    }
    return static_cast<float>(number);
}

double ConfigJson::ReadDouble(const nlohmann::json& value) {
    // Integers pass too, so 3 reads as 3.0.
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        Expected("a finite number", value);
    }
    return value.get<double>();
}

std::string ConfigJson::ReadString(const nlohmann::json& value) {
    if (!value.is_string()) {
        Expected("a string", value);
    }
    return value.get<std::string>();
}

}  // namespace quarry
