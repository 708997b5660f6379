#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/backend/ResponseCode.hpp"

namespace quarry {

/// A server answer, written and read as JSON with these member names; `responseCode` as its number and `entity`,
/// the payload, as JSON text (null when absent).
class GenericResponseVO {
public:
    /// `responseCode` New.
    GenericResponseVO() = default;
    /// `success` as given; `responseCode` Success when true, 0 otherwise.
    explicit GenericResponseVO(bool isSuccess)
        : success(isSuccess), responseCode(isSuccess ? ResponseCode::Success : ResponseCode{0}) {}

    /// `entity` read as a T; nothing when it is absent or is no T.
    template <typename T>
    [[nodiscard]] std::optional<T> GetData() const {
        if (!entity) {
            return std::nullopt;
        }
        const nlohmann::json json = nlohmann::json::parse(*entity, nullptr, false);
        if (json.is_discarded()) {
            return std::nullopt;
        }
        try {
            return json.get<T>();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }
    void SetData(std::string text) { entity = std::move(text); }
    /// Stores the object's JSON.
    template <typename T>
    requires(!std::is_convertible_v<const T&, std::string>) void SetData(const T& data) {
        entity = nlohmann::json(data).dump();
    }

    bool success = false;
    std::string errorMessage;
    ResponseCode responseCode = ResponseCode::New;
    std::optional<std::string> entity;
};

void to_json(nlohmann::json& json, const GenericResponseVO& response);
/// Members that are missing keep their defaults.
void from_json(const nlohmann::json& json, GenericResponseVO& response);

}  // namespace quarry
