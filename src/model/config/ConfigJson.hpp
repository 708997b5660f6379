#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector3.hpp"
#include "model/config/AssetFormatError.hpp"

namespace quarry {

/// Strict readers for configuration texts: every value must have its member's exact kind and fit its C++ type
/// (no silent truncation of 2.5 to an int, no float overflow), or an `AssetFormatError` names the member.
/// Enumerations are read as their integers; vectors from {"x", "y", "z"}; records through their `from_json`.
class ConfigJson {
public:
    ConfigJson() = delete;

    /// A member that must be present.
    template <typename T>
    static void Read(const nlohmann::json& object, std::string_view key, T& out) {
        const nlohmann::json& member = Member(object, key);
        try {
            ReadValue(member, out);
        } catch (const AssetFormatError& error) {
            throw error.Within(key);
        }
    }

    /// A member that may be absent or null; then `out` keeps its value.
    template <typename T>
    static void ReadOptional(const nlohmann::json& object, std::string_view key, T& out) {
        const nlohmann::json* member = OptionalMember(object, key);
        if (member == nullptr) {
            return;
        }
        try {
            ReadValue(*member, out);
        } catch (const AssetFormatError& error) {
            throw error.Within(key);
        }
    }

    /// The member, or nothing when it is absent or null.
    [[nodiscard]] static const nlohmann::json* OptionalMember(const nlohmann::json& object, std::string_view key);
    /// A list member, or nothing when it is absent or null. Warning: throws when it is something else.
    [[nodiscard]] static const nlohmann::json* OptionalList(const nlohmann::json& object, std::string_view key);

    template <typename T>
    static void ReadValue(const nlohmann::json& value, T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            out = ReadBool(value);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            out = ReadInt32(value);
        } else if constexpr (std::is_same_v<T, float>) {
            out = ReadFloat(value);
        } else if constexpr (std::is_same_v<T, double>) {
            out = ReadDouble(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            out = ReadString(value);
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(std::is_same_v<std::underlying_type_t<T>, std::int32_t>, "enumerations are 32-bit");
            out = static_cast<T>(ReadInt32(value));
        } else if constexpr (std::is_same_v<T, engine::Vector3>) {
            Read(value, "x", out.x);
            Read(value, "y", out.y);
            Read(value, "z", out.z);
        } else if constexpr (IsVector<T>::value) {
            ReadList(value, out);
        } else if constexpr (IsSharedPtr<T>::value) {
            ReadShared(value, out);
        } else {
            from_json(value, out);
        }
    }

private:
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename T>
    struct IsVector<std::vector<T>> : std::true_type {};
    template <typename T>
    struct IsSharedPtr : std::false_type {};
    template <typename T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

    template <typename T>
    static void ReadList(const nlohmann::json& value, std::vector<T>& out) {
        RequireArray(value);
        std::vector<T> items(value.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            try {
                ReadValue(value[i], items[i]);
            } catch (const AssetFormatError& error) {
                throw error.Within("[" + std::to_string(i) + "]");
            }
        }
        out = std::move(items);
    }

    /// A new object of the pointer's own type; null is refused here (only `ReadOptional` lets a member be null).
    template <typename T>
    static void ReadShared(const nlohmann::json& value, std::shared_ptr<T>& out) {
        auto item = std::make_shared<T>();
        ReadValue(value, *item);
        out = std::move(item);
    }

    static const nlohmann::json& Member(const nlohmann::json& object, std::string_view key);
    static void RequireObject(const nlohmann::json& value);
    static void RequireArray(const nlohmann::json& value);
    static bool ReadBool(const nlohmann::json& value);
    static std::int32_t ReadInt32(const nlohmann::json& value);
    static float ReadFloat(const nlohmann::json& value);
    static double ReadDouble(const nlohmann::json& value);
    static std::string ReadString(const nlohmann::json& value);
};

}  // namespace quarry
